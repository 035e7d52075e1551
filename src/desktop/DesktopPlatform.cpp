/*
 * Builds the desktop version of each platform service, wires them together and hands them out as
 * platform interfaces. This object owns them, and a service that needs another holds a reference
 * or raw pointer to it. Audio, HTTP, sharing and social share the completion queue of m_input,
 * while audio, analytics and reminders send their lines to m_system's trace. accountName and
 * randomId give the social service a name and a source of ids.
 */
#include "desktop/DesktopPlatform.hpp"

#include "desktop/SdlSession.hpp"
#include "desktop/analytics/DesktopAnalytics.hpp"
#include "desktop/audio/DesktopAudio.hpp"
#include "desktop/clock/DesktopClock.hpp"
#include "desktop/files/DesktopFiles.hpp"
#include "desktop/friends/FriendsSocial.hpp"
#include "desktop/http/DesktopHttp.hpp"
#include "desktop/input/DesktopInput.hpp"
#include "desktop/microphone/DesktopMicrophone.hpp"
#include "desktop/reminders/DesktopReminders.hpp"
#include "desktop/screen/DesktopScreen.hpp"
#include "desktop/sharing/DesktopSharing.hpp"
#include "desktop/system/DesktopSystem.hpp"
#include "desktop/tilt/DesktopTilt.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

namespace desktop {
namespace {

/// The account's full name, else its login name.
std::string accountName() {
    // getpwuid gives null when the user id has no account entry; the environment is then tried.
    if (const passwd* account = ::getpwuid(::getuid()); account != nullptr) {
        const std::string full = account->pw_gecos != nullptr ? account->pw_gecos : "";
        // The field can hold more than the name, parted by commas: "Full Name,Room 4" gives "Full
        // Name". Without a comma, find returns npos and the whole text is taken.
        std::string name = full.substr(0, full.find(','));
        if (!name.empty()) {
            return name;
        }
        if (account->pw_name != nullptr && *account->pw_name != '\0') {
            return account->pw_name;
        }
    }
    // Last resorts: the USER variable, then a fixed name, so the result is not empty.
    const char* user = std::getenv("USER");
    return user != nullptr && *user != '\0' ? user : "Player";
}

// Sixteen hexadecimal digits, 64 bits in all. The distribution includes both ends, 0 and 15, which
// matches the sixteen characters of the table.
std::string randomId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 16; ++i) {
        id += "0123456789abcdef"[digit(device)];
    }
    return id;
}

} // namespace

// Members are built in the order the class declares them, whatever the order written here.
// m_clock, m_screen, m_input, m_files, m_system and m_sharing must therefore be declared before
// the members that use them. The captured raw pointers point at the objects the unique_ptrs own,
// and those go in reverse order of declaration, so the users go before what they use.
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
          [system = m_system.get()](std::string_view line) { system->trace(line); })),
      m_sharing(std::make_unique<DesktopSharing>(
          [queue = &m_input->completions()](platform::Completion completion) { queue->post(std::move(completion)); })),
      m_social(std::make_unique<FriendsSocial>(
          options.friendsFolder, accountName(),
          FriendsSocial::Services{*m_files, *m_sharing,
                                  [queue = &m_input->completions()](platform::Completion completion) {
                                      // The completion is put on the input's queue instead of
                                      // being run on the spot.
                                      queue->post(std::move(completion));
                                  },
                                  randomId})),
      m_reminders(std::make_unique<DesktopReminders>(
          [system = m_system.get()](std::string_view line) { system->trace(line); })) {}

// Defined here, where the service types are complete: unique_ptr needs the full type to delete its
// object.
DesktopPlatform::~DesktopPlatform() = default;

// This and the accessors below return references to owned objects, valid only while this platform
// object lives.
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
platform::Social& DesktopPlatform::social() {
    return *m_social;
}
platform::Sharing& DesktopPlatform::sharing() {
    return *m_sharing;
}
platform::Reminders& DesktopPlatform::reminders() {
    return *m_reminders;
}

} // namespace desktop
