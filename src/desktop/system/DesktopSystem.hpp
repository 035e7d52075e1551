#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/system/Spawner.hpp"
#include "platform/Files.hpp"
#include "platform/System.hpp"

namespace desktop {

/// The user's locale from LC_ALL, LC_MESSAGES or LANG, as "fr_FR"; "en_US" when none says.
std::string localeFromEnvironment(const std::function<const char*(const char*)>& getVariable);

/// The operating system around the game. Pages open through a program given an argument list, never a shell.
class DesktopSystem final : public platform::System {
public:
    /// `files` outlives it; `opener` is the program that opens pages, looked up on PATH.
    DesktopSystem(platform::LaunchParameters parameters, const platform::Files& files, std::string opener = "xdg-open");
    ~DesktopSystem() override;
    DesktopSystem(const DesktopSystem&) = delete;
    DesktopSystem& operator=(const DesktopSystem&) = delete;

    const platform::LaunchParameters& launchParameters() const override { return m_parameters; }
    std::string locale() const override;
    /// An interface other than loopback is up and has an address.
    bool isConnected() const override;
    /// http and https addresses, and pages of the assets; false for anything else or when the opener cannot start.
    bool openPage(std::string_view address) override;

    void trace(std::string_view line) override;
    void reportError(std::string_view line) override;

private:
    platform::LaunchParameters m_parameters;
    const platform::Files& m_files;
    std::string m_opener;
    Spawner m_spawner;
};

} // namespace desktop
