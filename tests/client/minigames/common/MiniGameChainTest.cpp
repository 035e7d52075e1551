/*
 * Runs a fixture controller from its construction to the event it leaves with, by a scripted
 * player's taps on a stepped clock. play() builds the controller and gathers its events, in order,
 * in `sent`; the tests then wait on that list, through ended(), or on what the player finds on
 * screen. Scores, the in-game flag and the pause events go through singletons, so they are read
 * and sent there and not on the controller.
 */
#include <gtest/gtest.h>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/common/CCtrlMJ.hpp"
#include "client/minigames/common/FixtureKind.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"

namespace client {
namespace {

using plime::EventGame;

struct MiniGameChainTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        load({"sound/sound_common.clips"});
        CScoreClient::getInstance().resetScoreDay();
    }

    /// Builds the controller, waits for "initialised", starts it from inside that event as the day does, and
    /// records what it sends.
    void play(const std::string& rule) {
        // A second play() in one test replaces the controller but keeps `sent`, so the test has to
        // clear the list itself.
        controller = std::make_shared<CCtrlFixture>();
        // The listeners go on before init(), so that nothing sent while it loads is missed.
        for (const char* type : {EventClient::NEXT_GAME, EventGame::REPLAY_GAME, EventGame::CLOSE_GAME}) {
            controller->addEventListener(type, *controller, [this, type](runtime::Event&) { sent.push_back(type); });
        }
        // The event is recorded before start() runs, so INITIALISED stands ahead of anything that
        // starting sends. A controller that never initialises is never started.
        controller->addEventListener(EventGame::INITIALISED, *controller, [this](runtime::Event&) {
            sent.push_back(EventGame::INITIALISED);
            plime::CLayerManager::getInstance().addChild(controller, Constants::LAYER_GAME);
            controller->start();
        });
        controller->init("fixture", rule);
    }
    // Does not check that the panel is up; its callers follow it with waitGone("start_panel") to
    // learn whether the tap worked.
    void skipPanel() {
        // The panel takes taps from its frame 20, two thirds of a second in.
        runFor(1000);
        player.tapAt({700, 384});
    }
    // INITIALISED alone does not count: {INITIALISED} gives false, while {INITIALISED, NEXT_GAME}
    // or a lone {CLOSE_GAME} gives true.
    bool ended() const { return !sent.empty() && sent.back() != EventGame::INITIALISED; }

    std::shared_ptr<CCtrlFixture> controller;
    std::vector<std::string> sent;
};

TEST_F(MiniGameChainTest, AWonGamePlaysItsIntroPanelExtroAndGaugeThenSendsNextGame) {
    play("fixture_1");
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }));
    EXPECT_TRUE(CCtrlMyData::getInstance().ingame);
    EXPECT_FALSE(player.find("bt_win")) << "the intro comes before the game";
    ASSERT_TRUE(player.waitShown("start_panel"));
    skipPanel();
    ASSERT_TRUE(player.waitGone("start_panel"));
    ASSERT_TRUE(player.tap("bt_win"));
    EXPECT_EQ(CScoreClient::getInstance().win, true);
    ASSERT_TRUE(player.tap("bt_next"));
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    // Comparing the whole list also shows that no replay or close was sent and that NEXT_GAME came
    // once.
    EXPECT_EQ(sent, (std::vector<std::string>{EventGame::INITIALISED, EventClient::NEXT_GAME}));
    EXPECT_FALSE(player.find("GUI_IN_GAME"));
    controller->dispose();
    EXPECT_FALSE(CCtrlMyData::getInstance().ingame);
}

TEST_F(MiniGameChainTest, TheClockRunsOutWithTheBudgetAndTheBonusAndTheGameIsLost) {
    // Set before play(), so that it is there when the budget is worked out: 5 * (1 + 0.2) = 6.
    CScoreClient::getInstance().coefTime = 0.2; // 5 s become 6
    play("fixture_1");
    skipPanel();
    ASSERT_TRUE(player.waitGone("start_panel"));
    // Taken once the panel is gone, which leaves the intro and the instructions out of the
    // measure.
    const platform::Milliseconds running = platform.clock().now();
    ASSERT_TRUE(player.waitShown("bt_next", 20000));
    EXPECT_FALSE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().time, 6);
    // The expected span is 6000 + 667 ms, so anything from about 5667 to 7667 ms passes.
    EXPECT_NEAR(platform.clock().now() - running, 6000 + 8 * 1000 / 12.0, 1000) << "six ticks, then the extro";
}

TEST_F(MiniGameChainTest, ThePauseMenuHoldsTheClockAndItsChoicesEndOrGoOn) {
    play("fixture_1");
    skipPanel();
    ASSERT_TRUE(player.waitGone("start_panel"));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*player.find("bt_win"))) << "the menu covers the game";
    // Far beyond the 5 s budget of this rule, so a clock that still ran would have ended the game.
    runFor(20000);
    EXPECT_FALSE(ended()) << "no game ends while its menu is open";
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.tap("recommencer"));
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    EXPECT_EQ(sent.back(), EventGame::REPLAY_GAME);
    EXPECT_FALSE(player.find("MENU_PAUSE"));
}

TEST_F(MiniGameChainTest, ADeactivationOutsideTheGamePausesTheSoundsOnlyAndInsideOpensTheMenu) {
    play("fixture_1");
    ASSERT_TRUE(player.waitShown("start_panel"));
    plime::CEventManager::getInstance().dispatchEventWith(EventGame::PAUSE_GAME);
    // Gives a menu time to appear, without which its absence would prove nothing.
    runFor(100);
    EXPECT_FALSE(player.find("continuer")) << "the instruction panel opens no menu";
    plime::CEventManager::getInstance().dispatchEventWith(EventGame::RESUME_GAME);
    skipPanel();
    ASSERT_TRUE(player.waitGone("start_panel"));
    plime::CEventManager::getInstance().dispatchEventWith(EventGame::PAUSE_GAME);
    ASSERT_TRUE(player.waitFor("continuer"));
    plime::CEventManager::getInstance().dispatchEventWith(EventGame::RESUME_GAME);
    runFor(1000);
    EXPECT_TRUE(player.find("continuer")) << "the menu waits for the player";
}

TEST_F(MiniGameChainTest, ARuleThatIsMissingLeavesAsAQuitDoesAndABudgetUnderASecondEndsAtTheFirstTick) {
    plime::CDebug::setErrorWatch(nullptr);
    play("fixture_9");
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    // With no INITIALISED in the list, the controller was never started.
    EXPECT_EQ(sent, std::vector<std::string>{EventGame::CLOSE_GAME});
    controller->dispose();
    // Needed because ended() looks at the last entry: a leftover CLOSE_GAME would make it true
    // before the second game had run.
    sent.clear();

    play("fixture_2");
    skipPanel();
    ASSERT_TRUE(player.waitGone("start_panel"));
    const platform::Milliseconds running = platform.clock().now();
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    EXPECT_EQ(sent.back(), EventClient::NEXT_GAME) << "no extro and no gauge on that rule";
    // Leaves room for one tick of a second and some steps, but not for a second tick.
    EXPECT_LE(platform.clock().now() - running, 1300);
}

} // namespace
} // namespace client
