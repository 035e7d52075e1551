/*
 * Drives the parameters overlay by taps and checks each option against the settings, the label
 * shown, the save file and the analytics. A test prepares the settings or the progress first, then
 * calls open(), which builds a view and records the BACK events it sends. The credits and the
 * deletion popup are followed both ways, since each can return to the options without leaving the
 * overlay.
 */
#include <gtest/gtest.h>

#include "client/config/CEventWithParam.hpp"
#include "client/menus/CParamsView.hpp"
#include "client/menus/MenusFixture.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using Event = headless::HeadlessAnalytics::Event;

/// The parameters overlay by taps, with the save file it rewrites.
struct ParamsTest : MenusTest {
    void open() {
        view = std::make_shared<CParamsView>();
        // Listening starts before init(), so no BACK is missed. `heard` is not emptied here and
        // grows over a whole test.
        listen(*view, {plime::EventGame::BACK});
        view->init();
        runFor(200);
    }
    std::string state(const char* button) const {
        // Reads the up state only, where child 1 holds the yes or no label.
        const auto states = view->mc()->child<runtime::SimpleButton>(button)->upState();
        const auto holder = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
            std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(states)->getChildAt(1));
        return holder->child<runtime::TextField>("txt")->text();
    }
    // Gives an empty text when nothing has been saved yet, so a first save still shows as a
    // change.
    std::string saved() { return platform.files().readDocument(settings()->SAVE_PATH).value_or(""); }
    static std::shared_ptr<Settings> settings() { return plime::Factory::getSingleton<Settings>("Settings"); }
    std::string dictionary(const char* key) const {
        return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
    }

    std::shared_ptr<CParamsView> view;
};

TEST_F(ParamsTest, EachOptionSwitchesSavesAndReportsOnlyItsSwitchingOff) {
    // `set` and `on` reach the settings directly, not through the button, so the tap is judged
    // against the stored value and not only against its label.
    struct Case {
        const char* button;
        std::function<void(bool)> set;
        std::function<bool()> on;
        const char* offEvent;
    };
    const std::vector<Case> cases = {
        {"bt_sound", [](bool on) { settings()->MUSIC_MUTE = settings()->SOUND_MUTE = on ? 0 : 1; },
         [] { return settings()->MUSIC_MUTE == 0 && settings()->SOUND_MUTE == 0; }, "SHUTDOWN_AUDIO"},
        {"bt_breath", [](bool on) { settings()->MICROPHONE = on; }, [] { return settings()->MICROPHONE; },
         "SHUTDOWN_MICRO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (const bool startOn : {true, false}) {
            // Set before open(), so the new view has to show the stored value from the start.
            c.set(startOn);
            open();
            EXPECT_EQ(state(c.button), dictionary(startOn ? "COMMON_YES" : "COMMON_NO"));
            // Counted once the view is open, so that only what the tap sends is compared below.
            const std::size_t events = platform.analytics().events().size();
            const std::string before = saved();
            ASSERT_TRUE(player.tap(c.button));
            EXPECT_EQ(c.on(), !startOn);
            EXPECT_EQ(state(c.button), dictionary(startOn ? "COMMON_NO" : "COMMON_YES"));
            EXPECT_NE(saved(), before) << "each tap rewrites the save";
            const std::vector<Event> sent(platform.analytics().events().begin() + static_cast<std::ptrdiff_t>(events),
                                          platform.analytics().events().end());
            // Switching off sends exactly one event and switching on sends none, so an empty list
            // is a real expectation here.
            const std::vector<Event> expected =
                startOn ? std::vector<Event>{{"PARAMETERS", c.offEvent, ""}} : std::vector<Event>{};
            EXPECT_EQ(sent, expected);
            // Buttons are tapped by name, so this view is disposed before the next pass opens
            // another with the same names.
            view->dispose();
        }
    }
}

TEST_F(ParamsTest, TheCreditsOpenOverTheParametersAndComeBack) {
    open();
    ASSERT_TRUE(player.tap("bt_credits"));
    EXPECT_TRUE(CCtrlMyData::getInstance().showCredits);
    ASSERT_TRUE(view->credits());
    EXPECT_FALSE(view->mc()->stage()) << "the parameters leave the layer";
    EXPECT_EQ(platform.analytics().events().back(), (Event{"PARAMETERS", "CREDITS", ""}));
    EXPECT_EQ(view->credits()
                  ->child<runtime::DisplayObjectContainer>("credits_cont")
                  ->child<runtime::TextField>("cred_8")
                  ->text(),
              "SDL2");
    // The credits and the parameters both name their button bt_back. The parameters are off the
    // stage here, so the tap reaches the one of the credits.
    ASSERT_TRUE(player.tap("bt_back"));
    EXPECT_FALSE(view->credits());
    EXPECT_TRUE(view->mc()->stage());
    EXPECT_TRUE(heard.empty()) << "back from the credits stays in the parameters";
}

TEST_F(ParamsTest, NoKeepsTheProgressAndYesDeletesItAfterItsConfirmation) {
    // Day 1 has one star, which serves as the witness: still 1 after no, 0 after yes.
    restore(daysEnded(2));
    open();
    ASSERT_TRUE(player.tap("bt_reset"));
    // Checked early, while the popup is still opening: the options must already be out of reach.
    runFor(100);
    EXPECT_FALSE(player.reachablePoint(*player.find("bt_sound"))) << "the popup covers the options";
    runFor(1000);
    ASSERT_TRUE(player.tap("reset_confirm/popup/bt_1"));
    // Leaves the popup time to close, as the next tap needs the options uncovered.
    runFor(1500);
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay("day_1"), 1);
    ASSERT_TRUE(player.tap("bt_sound"));
    EXPECT_EQ(state("bt_sound"), dictionary("COMMON_NO")) << "after no, the options work again";

    ASSERT_TRUE(player.tap("bt_reset"));
    runFor(1000);
    ASSERT_TRUE(player.tap("reset_confirm/popup/bt_2"));
    runFor(1000);
    EXPECT_TRUE(heard.empty()) << "the confirmation stays 60 frames";
    EXPECT_EQ(view->mc()
                  ->child<runtime::MovieClip>("reset_confirm")
                  ->child<runtime::DisplayObjectContainer>("popup")
                  ->child<runtime::TextField>("txt_2")
                  ->text(),
              dictionary("POPUP_DELETE_SAVE_CONFIRMATION"));
    // Long enough for the rest of the confirmation, after which the overlay sends BACK without
    // another tap.
    runFor(3000);
    ASSERT_EQ(heard.size(), 1u);
    // The data tells the listener that progress was deleted. The cast needs a std::string: a plain
    // character pointer in the event would make it throw.
    EXPECT_EQ(std::any_cast<std::string>(heard.front().data), "reset");
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay("day_1"), 0);
    EXPECT_EQ(platform.analytics().events().back(), (Event{"PARAMETERS", "DELETE_PROGRESS", ""}));
}

} // namespace
} // namespace client
