#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.hpp"
#include "support/HeadlessPlatform.hpp"

namespace headless {

/// The headless clock's time on a clock that says it is real, so that the runtime's loop goes on while its threads
/// load, as on a device, rather than waiting for them.
class WallClock final : public platform::Clock {
public:
    explicit WallClock(platform::Clock& clock) : m_clock(clock) {}
    platform::Milliseconds now() const override { return m_clock.now(); }
    std::int64_t date() const override { return m_clock.date(); }
    double random() override { return m_clock.random(); }

private:
    platform::Clock& m_clock;
};

/// The headless platform on that clock, with files that a test may put in front of its own.
class WallClockPlatform final : public platform::Platform {
public:
    explicit WallClockPlatform(std::vector<std::string> assetFolders) : m_platform(std::move(assetFolders)) {}

    platform::Screen& screen() override { return m_platform.screen(); }
    platform::Input& input() override { return m_platform.input(); }
    platform::Clock& clock() override { return m_clock; }
    platform::Files& files() override { return *m_files; }
    platform::Audio& audio() override { return m_platform.audio(); }
    platform::Microphone& microphone() override { return m_platform.microphone(); }
    platform::Tilt& tilt() override { return m_platform.tilt(); }
    platform::Http& http() override { return m_platform.http(); }
    platform::System& system() override { return m_platform.system(); }
    platform::Analytics& analytics() override { return m_platform.analytics(); }
    platform::Social& social() override { return m_platform.social(); }
    platform::Sharing& sharing() override { return m_platform.sharing(); }
    platform::Reminders& reminders() override { return m_platform.reminders(); }

    HeadlessPlatform& headless() { return m_platform; }
    /// Files in place of the headless ones, which they may wrap; they must last as long as the platform is used.
    void useFiles(platform::Files& files) { m_files = &files; }

private:
    HeadlessPlatform m_platform;
    WallClock m_clock{m_platform.clock()};
    platform::Files* m_files = &m_platform.files();
};

} // namespace headless
