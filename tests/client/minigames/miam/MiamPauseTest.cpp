#include <gtest/gtest.h>

#include <ostream>

#include "client/minigames/miam/MiamFixture.hpp"

namespace client {
namespace {

using plime::EventGame;

TEST_F(MiamTest, ThePauseMenuCoversTheGameHoldsTheClockAndKeepsTheDrag) {
    play("miam_1");
    reachGame();
    traceRoad(20);
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    const std::int32_t left = secondsLeft();
    EXPECT_FALSE(player.reachablePoint(*player.find("character_01"))) << "the menu covers the game";
    EXPECT_FALSE(player.reachablePoint(*player.find("target_01")));
    runFor((budget + 5) * 1000);
    EXPECT_FALSE(ended) << "no game ends while its menu is open";
    EXPECT_EQ(secondsLeft(), left);
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    // The finger held through the pause goes on with its line.
    moveTo(road(0.82));
    EXPECT_EQ(view().touchGood(), 21);
    reachTarget();
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

struct MiamMenuChoiceTest : MiamTest, ::testing::WithParamInterface<Choice> {};

// In the middle of a drag, its walk playing, the menu's way out leaves no game, no sound and no clock behind.
TEST_P(MiamMenuChoiceTest, LeavesWithNoGameNoSoundAndNoClock) {
    play("miam_4");
    reachGame();
    traceRoad(15);
    ASSERT_TRUE(playing(WALK));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.tap(GetParam().button));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
    EXPECT_EQ(sent, std::vector<std::string>{GetParam().sent});
    EXPECT_FALSE(player.find("character_02"));
    EXPECT_FALSE(player.find("MENU_PAUSE"));
    EXPECT_EQ(kindSoundsPlaying(), std::vector<std::string>{});
    up(OFF_ROAD);
    runFor((budget + 2) * 1000);
    EXPECT_FALSE(ended) << "no clock outlives the game";
}

INSTANTIATE_TEST_SUITE_P(Menu, MiamMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Instructions, Idle, Dragging, WinWait, End };

void PrintTo(Moment moment, std::ostream* out) {
    constexpr const char* NAMES[] = {"Intro", "Instructions", "Idle", "Dragging", "WinWait", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct MiamDeactivationTest : MiamTest, ::testing::WithParamInterface<Moment> {
    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Instructions:
                // After a long deactivation the panel may have shown and gone by itself.
                runUntil([&] { return player.find("start_panel") != nullptr; }, 4000);
                break;
            case Moment::Idle:
                if (player.find("start_panel")) {
                    runFor(1000);
                    player.tapAt({700, 200});
                    ASSERT_TRUE(player.waitGone("start_panel"));
                }
                // The character takes a finger once the clock runs.
                runFor(200);
                break;
            case Moment::Dragging:
                traceRoad(20);
                break;
            case Moment::WinWait:
                reachTarget();
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
                ASSERT_TRUE(player.tap("bt_next"));
                ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 4000));
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, and still plays to its win.
TEST_P(MiamDeactivationTest, TheGameGoesOnToItsWin) {
    play("miam_1");
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment == Moment::Idle || moment == Moment::Dragging; });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(CScoreClient::getInstance().win);
    controller->dispose();
    controller.reset();
    runFor(100);
    EXPECT_EQ(kindSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, MiamDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Instructions, Moment::Idle, Moment::Dragging,
                                           Moment::WinWait));

} // namespace
} // namespace client
