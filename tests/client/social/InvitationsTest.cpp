/*
 * Taps the share buttons of the invitation panel, opened from a real main menu, and compares what
 * reaches the platform: shares, analytics events and the warning popup shown instead of a share.
 * The device's abilities are set first, then the panel is opened and a button tapped. Two more
 * tests take away the SMS program, then the whole social network with the reminders.
 */
#include <gtest/gtest.h>

#include "client/menus/CCtrlMenu.hpp"
#include "client/menus/MenusFixture.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CSocialManager.hpp"

namespace client {
namespace {

using Event = headless::HeadlessAnalytics::Event;

/// The invitation panel's mail, SMS and Twitter buttons on devices that have or lack each.
struct InvitationsTest : MenusTest {
    // Set the connection and the device's abilities before this call, since the panel is built
    // from them. A failed assertion in here returns from this helper only, not from the test that
    // called it.
    void openPanel() {
        showAtWidth(1024);
        menu = std::make_shared<CCtrlMenu>();
        menu->init();
        plime::CLayerManager::getInstance().addChild(menu, Constants::LAYER_BASE);
        runFor(300);
        ASSERT_TRUE(player.tap("bt_invit"));
        runFor(1000);
    }
    // `from` is a size of the event list taken earlier; the result is a copy of what was added
    // since.
    std::vector<Event> eventsSince(std::size_t from) {
        const auto& all = platform.analytics().events();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    std::shared_ptr<CCtrlMenu> menu;
};

TEST_F(InvitationsTest, EachShareNeedsWhatItNeedsAndReportsOnlyWhatIsKnown) {
    // An empty `popup` means that no warning may show; `shares` and `events` are what the tap
    // alone adds.
    struct Case {
        const char* what;
        const char* button;
        bool online;
        bool canTweet;
        std::optional<std::string> popup;
        std::size_t shares;
        std::vector<Event> events;
    };
    const std::vector<Case> cases = {
        {"mail handed off", "bt_mail", true, true, std::nullopt, 1, {{"VIRAL", "MAIL", "CLICK"}}},
        {"mail offline", "bt_mail", false, true, "NO_CONNECT", 0, {}},
        // Offline, the SMS goes and its analytics wait in the queue.
        {"sms offline", "bt_sms", false, true, std::nullopt, 1, {}},
        {"twitter offline", "bt_twitter", false, true, "NO_CONNECT", 0, {}},
        {"no twitter", "bt_twitter", true, false, "NO_TWITTER", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.system().setConnected(c.online);
        platform.sharing().setAvailable(true, true, c.canTweet);
        openPanel();
        // Counted after the panel has opened, so that nothing sent by the opening is put down to
        // the tap.
        const std::size_t shares = platform.sharing().shares().size();
        const std::size_t events = platform.analytics().events().size();
        ASSERT_TRUE(player.tap(std::string("invit_panel/") + c.button));
        runFor(1500);
        EXPECT_EQ(platform.sharing().shares().size() - shares, c.shares);
        EXPECT_EQ(eventsSince(events), c.events);
        const auto& popup = CFacebookManager::getInstance().popup();
        // The popup object exists even when hidden, so being on the stage is what tells that it
        // shows.
        const bool shown = popup->clip()->stage() != nullptr;
        EXPECT_EQ(shown, c.popup.has_value());
        if (c.popup) {
            EXPECT_EQ(popup->state(), *c.popup);
            // The popup belongs to a singleton that outlives this menu: left open, it would count
            // as shown in the next case.
            ASSERT_TRUE(player.tap("bt_close"));
            runFor(1500);
        }
        // The SMS case shares too, so the button's name is needed to pick out the mail, the one
        // checked for a picture.
        if (c.shares > 0 && std::string(c.button) == "bt_mail") {
            const auto& share = platform.sharing().shares().back();
            EXPECT_TRUE(share.hasPicture);
            EXPECT_EQ(share.pictureWidth, 600);
            EXPECT_EQ(share.pictureHeight, 450);
        }
        // Each case builds its own menu, so the old one leaves the layer before the next is added.
        menu->dispose();
        plime::CLayerManager::getInstance().removeChild(*menu);
    }
}

TEST_F(InvitationsTest, WithoutAnSmsProgramItsButtonIsHidden) {
    platform.sharing().setAvailable(true, false, true);
    openPanel();
    EXPECT_FALSE(player.find("invit_panel/bt_sms"));
    EXPECT_TRUE(player.find("invit_panel/bt_mail"));
}

TEST_F(InvitationsTest, WithoutASocialNetworkEveryButtonIsHarmless) {
    platform.social().setSupported(false);
    platform.reminders().setSupported(false);
    openPanel();
    // The buttons are tapped in turn on one menu, so no tap may leave anything behind that keeps
    // the next from landing.
    for (const char* button :
         {"invit_panel/bt_facebook", "invit_panel/bt_mail", "bt_empty", "bt_like", "bt_fb_login", "leader"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(player.tap(button));
        runFor(500);
    }
    EXPECT_FALSE(CSocialManager::popupWarning) << "nothing of the social side started";
    EXPECT_TRUE(platform.reminders().pending().empty());
    EXPECT_FALSE(platform.social().isLoggedIn());
}

} // namespace
} // namespace client
