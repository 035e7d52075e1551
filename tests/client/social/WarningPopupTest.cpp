/*
 * Drives the shared warning popup through its states by showing it with `showPopupWarning`,
 * reading its texts, icons and buttons, and closing it by taps. A gate, `setShowWarning`, must be
 * open for it to show, and closing the popup shuts that gate again. The tests also cover taps made
 * too early and what the buttons set off once the popup has closed: the Facebook login and the
 * friends permission event.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "client/config/EventClient.hpp"
#include "client/menus/MenusFixture.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CSocialManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

/// The shared warning in each of its eight states, in both languages.
struct WarningPopupTest : MenusTest, testing::WithParamInterface<std::string> {
    // The suite's parameter is the language, so each test below runs once in French and once in
    // English.
    std::string language() const override { return GetParam(); }

    void SetUp() override {
        MenusTest::SetUp();
        // Called for its effect: it creates `popupWarning`, which the helpers below dereference
        // without a check.
        CSocialManager::getInstance();
    }
    CFacebookManager& facebook() { return CFacebookManager::getInstance(); }
    // Texts, icons and buttons sit in this inner clip, while the stage and the current frame are
    // read on the outer `popupWarning`.
    std::shared_ptr<runtime::DisplayObjectContainer> popup() const {
        return CSocialManager::popupWarning->child<runtime::DisplayObjectContainer>("popup");
    }
    std::string text(const char* field) const { return popup()->child<runtime::TextField>(field)->text(); }
    static std::string dictionary(const char* key) {
        return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
    }
    bool onScreen() const { return CSocialManager::popupWarning->stage() != nullptr; }
    // The gate is opened each time because the previous closing shut it. The second that follows
    // lets the opening reach frame 11, where the popup rests and its buttons answer.
    void show(const char* state) {
        facebook().setShowWarning(true);
        facebook().showPopupWarning(state);
        runFor(1000);
    }
};

// `title` and `content` are dictionary keys, not texts; `button` and `icon` name the one child of
// each group that must be visible.
struct State {
    const char* state;
    const char* title;
    const char* content;
    const char* button;
    const char* icon;
};
const State STATES[] = {
    {"NO_CONNECT_FB", "POPUP_NEED_LOGIN_FB_TITLE", "POPUP_NEED_LOGIN_FB_CONTENT", "bt_fb_connect", "connection_bad"},
    {"NO_CONNECT", "POPUP_OFFLINE_TITLE", "POPUP_OFFLINE_CONTENT", "bt_valid", "connection_bad"},
    {"NO_PERM_USER_FRIENDS", "POPUP_FACEBOOK_NO_PERM_TITLE", "POPUP_FACEBOOK_NO_PERM_CONTENT", "bt_valid",
     "connection_bad"},
    {"CONNECTED_FB_GOOD", "POPUP_FACEBOOK_CONNECTED_TITLE", "POPUP_FACEBOOK_CONNECTED_CONTENT", "bt_valid",
     "connection_good"},
    {"CONNECTED_FB_BAD", "POPUP_OFFLINE_TITLE", "POPUP_OFFLINE_CONTENT", "bt_valid", "connection_bad"},
    {"LIKE_IS_GOOD", "POPUP_FACEBOOK_LIKE_TITLE", "POPUP_FACEBOOK_LIKE_CONTENT", "bt_valid", "liked"},
    {"NO_TWITTER", "TEXT_NO_TWITTER_TITLE", "TEXT_NO_TWITTER_DESC", "bt_valid", "connection_bad"},
    {"LOGGOUT_FB", "POPUP_FACEBOOK_LOGOUT_TITLE", "POPUP_FACEBOOK_LOGOUT_CONTENT", "bt_valid", "deconnection"},
};

TEST_P(WarningPopupTest, EachStateShowsItsTextsIconAndButtonAndClosesByEitherButton) {
    // The pictures written here are compared with nothing; they are left in the test's temporary
    // folder to be looked at.
    const auto folder = std::filesystem::path(testing::TempDir()) / "popup";
    std::filesystem::create_directories(folder);
    for (const State& state : STATES) {
        SCOPED_TRACE(state.state);
        // The log-in button's login is followed in its own test below.
        const std::vector<const char*> closers = std::string(state.button) == "bt_fb_connect"
                                                     ? std::vector<const char*>{"bt_close"}
                                                     : std::vector<const char*>{state.button, "bt_close"};
        // Every closer needs a fresh showing: LIKE_IS_GOOD is shown twice, closed by bt_valid and
        // then by bt_close, while NO_CONNECT_FB is shown once. That makes 15 showings per
        // language.
        for (const char* closer : closers) {
            show(state.state);
            ASSERT_TRUE(onScreen());
            EXPECT_EQ(CSocialManager::popupWarning->currentFrame(), 11);
            EXPECT_EQ(text("txt_1"), dictionary(state.title));
            EXPECT_EQ(text("txt_2"), dictionary(state.content));
            // Both buttons are checked, so the wrong one being visible fails as surely as the
            // right one being hidden.
            for (const char* button : {"bt_valid", "bt_fb_connect"}) {
                EXPECT_EQ(popup()->child(button)->visible(), std::string(button) == state.button) << button;
            }
            for (const char* icon : {"deconnection", "connection_bad", "connection_good", "liked"}) {
                EXPECT_EQ(popup()->child(icon)->visible(), std::string(icon) == state.icon) << icon;
            }
            // Each state is closed by bt_close exactly once, so it is drawn once at each width: 16
            // pictures per language, kept apart by the language in their names.
            if (closer == std::string("bt_close")) {
                for (const int width : {1024, 1664}) {
                    showAtWidth(width);
                    platform.screen().writePng(
                        (folder / (std::string(state.state) + "_" + GetParam() + "_" + std::to_string(width) + ".png"))
                            .string());
                }
                // Back to the first width, so that the tap and the next state do not depend on the
                // last picture.
                showAtWidth(1024);
            }
            ASSERT_TRUE(player.tap(closer));
            runFor(1500);
            EXPECT_FALSE(onScreen()) << "closed by " << closer;
            EXPECT_FALSE(facebook().showWarning()) << "closing shuts the gate";
        }
    }
}

TEST_P(WarningPopupTest, NothingShowsThroughAClosedGateAndTheButtonsWaitForTheOpening) {
    facebook().setShowWarning(false);
    facebook().showPopupWarning(CFacebookManager::NO_CONNECT);
    runFor(1000);
    EXPECT_FALSE(onScreen());

    // Not done with `show`, which would run for a whole second: the tap below must come while the
    // popup is still before frame 11.
    facebook().setShowWarning(true);
    facebook().showPopupWarning(CFacebookManager::NO_CONNECT);
    runFor(100);
    ASSERT_LT(CSocialManager::popupWarning->currentFrame(), 11);
    // The tap's result is ignored on purpose; what counts is that the popup still ends up open at
    // frame 11.
    player.tap("bt_close");
    runFor(1500);
    EXPECT_TRUE(onScreen()) << "a tap while it opens does nothing";
    EXPECT_EQ(CSocialManager::popupWarning->currentFrame(), 11);
}

TEST_P(WarningPopupTest, TheLoginButtonLogsInOnceClosedAndThePermissionIsAskedWhicheverButtonCloses) {
    show(CFacebookManager::NO_CONNECT_FB);
    ASSERT_TRUE(player.tap("bt_close"));
    runFor(1500);
    EXPECT_FALSE(platform.social().isLoggedIn()) << "closing starts nothing";

    // Same state as above, closed by the other button: only bt_fb_connect leads to a login.
    show(CFacebookManager::NO_CONNECT_FB);
    ASSERT_TRUE(player.tap("bt_fb_connect"));
    runFor(1500);
    EXPECT_TRUE(platform.social().isLoggedIn());
    EXPECT_EQ(CCtrlMyData::getInstance().connect_fb, true);
    EXPECT_EQ(platform.analytics().events().back(), (headless::HeadlessAnalytics::Event{"FB", "CONNECTED", ""}));
    // The login brings up a popup of its own, which has to be closed before the next state is
    // shown.
    ASSERT_TRUE(player.tap("bt_valid")) << "the logged-in popup";
    runFor(1500);

    for (const char* closer : {"bt_valid", "bt_close"}) {
        SCOPED_TRACE(closer);
        int granted = 0;
        // The listener is in place before the popup shows, and it is removed at the end of the
        // pass because it refers to `granted`, which lives for that pass only.
        const auto key = plime::CEventManager::getInstance().addEventListener(
            EventClient::PERM_USER_FRIENDS_UPDATED, *CSocialManager::popupWarning, [&](runtime::Event&) { ++granted; });
        show(CFacebookManager::NO_PERM_USER_FRIENDS);
        ASSERT_TRUE(player.tap(closer));
        runFor(1500);
        // Exactly one event for either button, unlike the login, which bt_close does not start.
        EXPECT_EQ(granted, 1);
        plime::CEventManager::getInstance().removeEventListener(EventClient::PERM_USER_FRIENDS_UPDATED, key);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WarningPopupTest, testing::Values("fr", "en"));

} // namespace
} // namespace client
