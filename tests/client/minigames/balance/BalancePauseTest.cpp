#include <gtest/gtest.h>

#include <vector>

#include "client/minigames/balance/BalanceFixture.hpp"

namespace client {
namespace {

// The menu covers the plank, holds the clock and the readings, and the first reading after it is measured from
// the last one before it.
TEST_F(BalanceTest, ThePauseMenuHoldsTheGameAndTheTiltMadeMeanwhileCounts) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_3"));
    holdAngle(85);
    runFor(READING_MS);
    ASSERT_NEAR(plank()->rotation(), -5, 1e-9);
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*character())) << "the menu covers the plank";
    EXPECT_EQ(platform.tilt().openSensors(), 0) << "nothing reads under the menu";
    const double at = position();
    holdAngle(100);
    runFor((budget() + 5) * 1000.0);
    EXPECT_FALSE(ended) << "no game ends while its menu is open";
    EXPECT_EQ(position(), at);
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    ASSERT_TRUE(runUntil([&] { return position() != at; }, 1000));
    EXPECT_NEAR(plank()->rotation(), 10, 1e-9) << "85 before, 100 after: the plank jumps by 15";
    holdStill();
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, (budget() + 1) * 1000.0));
    EXPECT_FALSE(CScoreClient::getInstance().win);
}

struct BalanceMenuChoiceTest : BalanceTest, ::testing::WithParamInterface<Choice> {};

// On a steep plank with the heart racing and the music on, the menu's way out leaves nothing behind.
TEST_P(BalanceMenuChoiceTest, LeavesWithNoSoundNoReadingAndNoClock) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_6"));
    holdAngle(65);
    runFor(READING_MS);
    holdStill();
    ASSERT_EQ(playing("COEUR_ANIM_2"), 1);
    ASSERT_NO_FATAL_FAILURE(leaveByMenu(GetParam()));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    EXPECT_EQ(platform.tilt().openSensors(), 0);
    expectNoClockOutlivesTheGame();
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menu, BalanceMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Instructions, Tilting, Picked, Fallen, End };

void PrintTo(Moment moment, std::ostream* out) {
    constexpr const char* NAMES[] = {"Intro", "Instructions", "Tilting", "Picked", "Fallen", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct BalanceDeactivationTest : BalanceTest, ::testing::WithParamInterface<Moment> {
    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                platform.tilt().setSupported(true);
                holdStill();
                play("balance_3");
                runFor(500);
                break;
            case Moment::Instructions:
                ASSERT_TRUE(runUntil([&] { return panelOrReading(); }));
                break;
            case Moment::Tilting:
                // The panel may have played out by itself during a deactivation.
                if (player.find("start_panel")) {
                    ASSERT_NO_FATAL_FAILURE(skipPanel());
                }
                ASSERT_TRUE(runUntil([&] { return platform.tilt().openSensors() > 0; }));
                holdAngle(80);
                runFor(4 * READING_MS);
                break;
            case Moment::Picked:
                ASSERT_TRUE(runUntil([&] { return picked(); }, 5000));
                holdStill();
                break;
            case Moment::Fallen:
                holdAngle(10);
                ASSERT_TRUE(runUntil([&] { return heartBroken(); }, 3000));
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended > 0; }, 5000));
                ASSERT_TRUE(player.tap("bt_next", 30000));
                ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
                break;
        }
    }
    bool panelOrReading() { return player.find("start_panel") || platform.tilt().openSensors() > 0; }
    /// The right item shows once the left one is picked.
    bool picked() { return static_cast<bool>(player.find("balance/props_2")); }
    bool heartBroken() { return static_cast<bool>(player.find("balance/player/coeur_3")); }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, and still plays to its fall.
TEST_P(BalanceDeactivationTest, TheGameGoesOnToItsFall) {
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment == Moment::Tilting || moment == Moment::Picked; });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_FALSE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().scorePhysic_ingame, 375);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    EXPECT_EQ(platform.tilt().openSensors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, BalanceDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Instructions, Moment::Tilting, Moment::Picked,
                                           Moment::Fallen));

} // namespace
} // namespace client
