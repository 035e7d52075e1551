#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/minigames/common/Pilot.hpp"
#include "client/minigames/start/StartFixture.hpp"

namespace client {
namespace {

struct Example {
    const char* id;
    int mental;
};

void PrintTo(const Example& example, std::ostream* out) {
    *out << example.id;
}

struct StartWinTest : StartTest, ::testing::WithParamInterface<Example> {};

// A tap two ticks into the first green phase counts 400 ms of green: full physic points, mental less the penalty.
TEST_P(StartWinTest, ATapTwoTicksIntoGreenScoresTheWorkedExample) {
    play(GetParam().id);
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_NO_FATAL_FAILURE(waitForGreen(1, 2));
    player.tapAt(TAP);
    EXPECT_EQ(plays("MOBILETTE_Demarre"), 1);
    EXPECT_EQ(plays("JINGLE_DEF_0"), 1);
    EXPECT_EQ(playing("BOUCLE_Mobilette_attend"), 0) << "the engine stops waiting at the tap";
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 3000));
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scorePhysic_ingame, 3000);
    EXPECT_EQ(score().scoreMental_ingame, GetParam().mental);
    EXPECT_EQ(score().scoreSocial_ingame, -1);
    ASSERT_NO_FATAL_FAILURE(leaveGauge());
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rules, StartWinTest, ::testing::Values(Example{"start_2", 2986}, Example{"start_5", 2980}));

struct StartPilotTest : StartTest, ::testing::WithParamInterface<const char*> {};

// The days' pilot taps in the first tick of the first green: one tick of green counted, the most points there are.
TEST_P(StartPilotTest, ThePilotWinsAlmostEveryPoint) {
    play(GetParam());
    const auto pilot = makePilot("start", *this, player, controller);
    ASSERT_TRUE(pilot);
    ASSERT_NO_FATAL_FAILURE(pilot->win());
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scorePhysic_ingame, 3000);
    EXPECT_EQ(score().scoreMental_ingame,
              static_cast<int>(3000 - 100 * 0.2 / rule->numberVariable("timePenaltyMental")));
}

INSTANTIATE_TEST_SUITE_P(Rules, StartPilotTest, ::testing::Values("start_2", "start_5", "start_8"));

// The moped drives off 15 frames after a tap on green, and the game ends 35 frames after it.
TEST_F(StartTest, TheMopedDrivesOffAfterTheTapAndTheGameEndsLater) {
    play("start_8");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_NO_FATAL_FAILURE(waitForGreen(1, 1));
    const auto scooter = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("scooter"));
    const auto lights = light();
    ASSERT_TRUE(scooter);
    player.tapAt(TAP);
    EXPECT_EQ(scooter->currentFrame(), 1);
    ASSERT_TRUE(runUntil([&] { return scooter->currentFrame() > 1; }, 2000));
    EXPECT_EQ(ended, 0);
    runFor(2000);
    EXPECT_EQ(lights->currentFrame(), CGameplayStart::FRAME_GREEN) << "the light keeps its colour after the tap";
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(score().win);
}

// Waiting through green phases costs 100 mental points per 3 s of green counted (start_2), never physic points.
TEST_F(StartTest, WaitingThroughGreenPhasesLowersTheMentalPoints) {
    play("start_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    constexpr int GREENS = 4;
    ASSERT_NO_FATAL_FAILURE(waitForGreen(GREENS, 2));
    player.tapAt(TAP);
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 3000));
    // Three earlier green phases of 700 to 899 ms and 400 ms of this one.
    const auto mental = [](double greenMs) { return static_cast<int>(3000 - 100 * greenMs / 1000 / 3); };
    EXPECT_EQ(score().scorePhysic_ingame, 3000);
    EXPECT_LE(score().scoreMental_ingame, mental((GREENS - 1) * 700 + 400));
    EXPECT_GE(score().scoreMental_ingame, mental((GREENS - 1) * 899 + 400));
}

struct StartEndTest : StartTest {
    /// Whether the rule's lose cinematic played: its cue is its sound.
    bool loseCinematicPlayed() { return plays("CINE_demarre_easy_hypo_out_n") > 0; }
};

// A tap before the first change, the light still red, loses with no points and plays the lose cinematic.
TEST_F(StartEndTest, ATapOnRedLosesWithNoPointsAndItsCinematic) {
    play("start_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_FALSE(green());
    player.tapAt(TAP);
    EXPECT_EQ(plays("MOBILETTE_demarre_RED"), 1);
    EXPECT_EQ(plays("MOBILETTE_Demarre"), 0);
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 2000));
    EXPECT_FALSE(score().win);
    EXPECT_EQ(score().scorePhysic_ingame, 0);
    EXPECT_EQ(score().scoreMental_ingame, 0);
    ASSERT_TRUE(runUntil([&] { return loseCinematicPlayed(); }, 2000));
    ASSERT_NO_FATAL_FAILURE(leaveGauge());
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
}

// Without a tap the time runs out: a loss with no points, and the score gauge comes at once, without an extro.
TEST_F(StartEndTest, ATimeOutLosesWithNoPointsAndNoCinematic) {
    play("start_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, (budget() + 2) * 1000));
    EXPECT_FALSE(score().win);
    EXPECT_EQ(score().scorePhysic_ingame, 0);
    EXPECT_EQ(score().scoreMental_ingame, 0);
    ASSERT_TRUE(player.waitShown("bt_next", 1500)) << "the gauge follows the game directly";
    EXPECT_FALSE(loseCinematicPlayed());
    const int vehicles = static_cast<int>(view().vehicleCount());
    runFor(5000);
    EXPECT_LE(static_cast<int>(view().vehicleCount()), vehicles) << "no vehicle comes after the end";
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

// Vehicles come on both lanes all game long and each leaves its lane at the end of its own slide.
TEST_F(StartTest, TrafficRunsOnBothLanesAndEachVehicleLeaves) {
    play("start_5");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    for (const char* lane : {"vehicles_traffic_01", "vehicles_traffic_02"}) {
        const auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(player.find(lane));
        ASSERT_TRUE(container) << lane;
        ASSERT_TRUE(runUntil([&] { return container->numChildren() > 0; }, 4000)) << lane;
        const auto first = container->getChildAt(0);
        ASSERT_TRUE(runUntil([&] { return !first->parent(); }, 3500)) << lane << ": a slide lasts 3 s at most";
    }
    EXPECT_LE(view().vehicleCount(), 8U) << "vehicles leave the list with their lane";
}

} // namespace
} // namespace client
