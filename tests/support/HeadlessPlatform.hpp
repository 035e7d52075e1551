#pragma once

#include <string>
#include <vector>

#include "platform/Platform.hpp"
#include "support/Agenda.hpp"
#include "support/HeadlessAnalytics.hpp"
#include "support/HeadlessAudio.hpp"
#include "support/HeadlessClock.hpp"
#include "support/HeadlessFiles.hpp"
#include "support/HeadlessHttp.hpp"
#include "support/HeadlessInput.hpp"
#include "support/HeadlessMicrophone.hpp"
#include "support/HeadlessPage.hpp"
#include "support/HeadlessReminders.hpp"
#include "support/HeadlessScreen.hpp"
#include "support/HeadlessSharing.hpp"
#include "support/HeadlessSocial.hpp"
#include "support/HeadlessSystem.hpp"
#include "support/HeadlessTilt.hpp"

namespace headless {

/// A whole device in memory, on a virtual clock: the game runs on it as on a desktop, only driven by a script. Each
/// service is returned as its own type, so that a test scripts it where it uses it.
class HeadlessPlatform final : public platform::Platform {
public:
    /// The assets of the source tree, then those that the build makes.
    static std::vector<std::string> shippedAssets();

    explicit HeadlessPlatform(std::vector<std::string> assetFolders = shippedAssets());

    HeadlessScreen& screen() override { return m_screen; }
    HeadlessInput& input() override { return m_input; }
    HeadlessClock& clock() override { return m_clock; }
    HeadlessFiles& files() override { return m_files; }
    HeadlessAudio& audio() override { return m_audio; }
    HeadlessMicrophone& microphone() override { return m_microphone; }
    HeadlessTilt& tilt() override { return m_tilt; }
    HeadlessHttp& http() override { return m_http; }
    HeadlessSystem& system() override { return m_system; }
    HeadlessAnalytics& analytics() override { return m_analytics; }
    HeadlessSocial& social() override { return m_social; }
    HeadlessSharing& sharing() override { return m_sharing; }
    HeadlessReminders& reminders() override { return m_reminders; }
    /// None until a test calls hostInPage(), as on a phone.
    HeadlessPage* page() override { return m_hosted ? &m_page : nullptr; }

    /// From now on the application runs inside a page.
    HeadlessPage& hostInPage() {
        m_hosted = true;
        return m_page;
    }

private:
    HeadlessClock m_clock;
    Agenda m_agenda;
    HeadlessInput m_input{m_clock, m_agenda};
    HeadlessScreen m_screen{m_input};
    HeadlessFiles m_files;
    HeadlessAudio m_audio{m_clock, m_agenda};
    HeadlessMicrophone m_microphone{m_clock};
    HeadlessTilt m_tilt{m_clock};
    HeadlessHttp m_http{m_clock, m_agenda};
    HeadlessSystem m_system;
    HeadlessAnalytics m_analytics;
    HeadlessSharing m_sharing{m_clock, m_agenda};
    HeadlessSocial m_social{m_clock, m_agenda, m_files, m_sharing};
    HeadlessReminders m_reminders{m_clock};
    HeadlessPage m_page{m_clock, m_agenda};
    bool m_hosted = false;
};

} // namespace headless
