/*
 * Gives the application a settable environment and keeps what it sends out. Launch parameters,
 * locale, connection and the answer to opening a page are plain values, read afresh at each query,
 * so a test may change them midway. Pages, traces and errors go to separate lists in order of
 * arrival, and nothing here clears them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/System.hpp"

namespace headless {

/// A French player, online, whose pages open. Everything logged is kept, so that a test can ask that no error came.
class HeadlessSystem final : public platform::System {
public:
    static constexpr const char* DEFAULT_LOCALE = "fr_FR";

    // Refers to the member itself, so setLaunchParameters() also changes what an earlier caller
    // still holds.
    const platform::LaunchParameters& launchParameters() const override { return m_parameters; }
    std::string locale() const override { return m_locale; }
    bool isConnected() const override { return m_connected; }
    /// Recorded, with the settable answer.
    bool openPage(std::string_view address) override;
    // Copied into a string, because the viewed text may not outlive the call.
    void trace(std::string_view line) override { m_traces.emplace_back(line); }
    void reportError(std::string_view line) override { m_errors.emplace_back(line); }

    void setLaunchParameters(platform::LaunchParameters parameters) { m_parameters = std::move(parameters); }
    void setLocale(std::string locale) { m_locale = std::move(locale); }
    void setConnected(bool connected) { m_connected = connected; }
    void setPagesOpen(bool open) { m_pagesOpen = open; }

    const std::vector<std::string>& pages() const { return m_pages; }
    const std::vector<std::string>& traces() const { return m_traces; }
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    platform::LaunchParameters m_parameters;
    std::string m_locale = DEFAULT_LOCALE;
    bool m_connected = true;
    bool m_pagesOpen = true;
    std::vector<std::string> m_pages;
    std::vector<std::string> m_traces;
    std::vector<std::string> m_errors;
};

} // namespace headless
