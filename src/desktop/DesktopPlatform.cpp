#include "desktop/DesktopPlatform.hpp"

#include "desktop/SdlSession.hpp"
#include "desktop/analytics/DesktopAnalytics.hpp"
#include "desktop/audio/DesktopAudio.hpp"
#include "desktop/clock/DesktopClock.hpp"
#include "desktop/files/DesktopFiles.hpp"
#include "desktop/http/DesktopHttp.hpp"
#include "desktop/input/DesktopInput.hpp"
#include "desktop/microphone/DesktopMicrophone.hpp"
#include "desktop/screen/DesktopScreen.hpp"
#include "desktop/system/DesktopSystem.hpp"
#include "desktop/tilt/DesktopTilt.hpp"

namespace desktop {

DesktopPlatform::DesktopPlatform(const Options& options)
    : m_session(std::make_unique<SdlSession>()),
      m_clock(std::make_unique<DesktopClock>()),
      m_screen(std::make_unique<DesktopScreen>(options.size, options.fullScreen, "Mirtel Glimba")),
      m_input(std::make_unique<DesktopInput>(*m_screen, *m_clock)),
      m_files(std::make_unique<DesktopFiles>(options.assetFolders, options.documentsFolder)),
      m_system(std::make_unique<DesktopSystem>(options.parameters, *m_files)),
      m_audio(std::make_unique<DesktopAudio>(
          m_input->completions(), [system = m_system.get()](std::string_view line) { system->trace(line); })),
      m_microphone(std::make_unique<DesktopMicrophone>()),
      m_tilt(std::make_unique<DesktopTilt>(*m_screen, *m_clock)),
      m_http(std::make_unique<DesktopHttp>(m_input->completions())),
      m_analytics(std::make_unique<DesktopAnalytics>(
          DesktopAnalytics::defaultPath(), DesktopAnalytics::DEFAULT_LIMIT, *m_clock,
          [system = m_system.get()](std::string_view line) { system->trace(line); })) {}

DesktopPlatform::~DesktopPlatform() = default;

platform::Screen& DesktopPlatform::screen() {
    return *m_screen;
}
platform::Input& DesktopPlatform::input() {
    return *m_input;
}
platform::Clock& DesktopPlatform::clock() {
    return *m_clock;
}
platform::Files& DesktopPlatform::files() {
    return *m_files;
}
platform::Audio& DesktopPlatform::audio() {
    return *m_audio;
}
platform::Microphone& DesktopPlatform::microphone() {
    return *m_microphone;
}
platform::Tilt& DesktopPlatform::tilt() {
    return *m_tilt;
}
platform::Http& DesktopPlatform::http() {
    return *m_http;
}
platform::System& DesktopPlatform::system() {
    return *m_system;
}
platform::Analytics& DesktopPlatform::analytics() {
    return *m_analytics;
}

} // namespace desktop
