#pragma once

#include <memory>

#include "desktop/options/Options.hpp"
#include "platform/Platform.hpp"

namespace desktop {

class DesktopAnalytics;
class DesktopAudio;
class DesktopClock;
class DesktopFiles;
class DesktopHttp;
class DesktopInput;
class DesktopMicrophone;
class DesktopReminders;
class DesktopScreen;
class DesktopSharing;
class FriendsSocial;
class DesktopSystem;
class DesktopTilt;
class SdlSession;

/// The device on Linux: a window, the mouse or real touches, the speakers, the default microphone, the network, a
/// friends folder for the social network, the player's own programs for sharing, and systemd timers for reminders.
/// Build one at a time, and use it from the thread that built it.
class DesktopPlatform final : public platform::Platform {
public:
    /// Throws std::runtime_error with one line, such as "no display: ...", when the device cannot be set up.
    explicit DesktopPlatform(const Options& options);
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    platform::Screen& screen() override;
    platform::Input& input() override;
    platform::Clock& clock() override;
    platform::Files& files() override;
    platform::Audio& audio() override;
    platform::Microphone& microphone() override;
    platform::Tilt& tilt() override;
    platform::Http& http() override;
    platform::System& system() override;
    platform::Analytics& analytics() override;
    platform::Social& social() override;
    platform::Sharing& sharing() override;
    platform::Reminders& reminders() override;

private:
    // In the order they need one another; destroyed the other way, so that no worker posts into a gone queue.
    std::unique_ptr<SdlSession> m_session;
    std::unique_ptr<DesktopClock> m_clock;
    std::unique_ptr<DesktopScreen> m_screen;
    std::unique_ptr<DesktopInput> m_input;
    std::unique_ptr<DesktopFiles> m_files;
    std::unique_ptr<DesktopSystem> m_system;
    std::unique_ptr<DesktopAudio> m_audio;
    std::unique_ptr<DesktopMicrophone> m_microphone;
    std::unique_ptr<DesktopTilt> m_tilt;
    std::unique_ptr<DesktopHttp> m_http;
    std::unique_ptr<DesktopAnalytics> m_analytics;
    std::unique_ptr<DesktopSharing> m_sharing;
    std::unique_ptr<FriendsSocial> m_social;
    std::unique_ptr<DesktopReminders> m_reminders;
};

} // namespace desktop
