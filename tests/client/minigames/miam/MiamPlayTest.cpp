/*
 * Plays the miam game through scripted touches and checks how drags are counted, scored and ended.
 * A test starts a rule with play, passes the panel with reachGame, then moves a finger with
 * traceRoad, offRoad and reachTarget while the platform's clock runs. Move counts are read from
 * the view, and the win and the points from the CScoreClient singleton. The score is read after
 * waiting for the ended flag, because the game is not yet over at the moment the tray is reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "client/minigames/miam/MiamFixture.hpp"

namespace client {
namespace {

using plime::EventGame;

// One game to play and the score it must give. The mental score is given whole, while
// pointsBySecond is still to be multiplied by the seconds left, which depend on how long the drags
// took.
struct Trace {
    const char* rule;
    int abandonedDrags;
    int badMovesEach;
    int goodMoves;
    std::int32_t mental;
    std::int32_t pointsBySecond;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Trace.
void PrintTo(const Trace& trace, std::ostream* out) {
    *out << trace.rule << " " << trace.abandonedDrags << "x" << trace.badMovesEach << " bad, " << trace.goodMoves
         << " good";
}

struct MiamTraceTest : MiamTest, ::testing::WithParamInterface<Trace> {};

// Abandoned drags of bad moves, then one drag along the road to the tray: the counters keep every drag, and the
// points follow the seconds left when the tray was reached, not after the wait.
TEST_P(MiamTraceTest, ScoresTheNetGoodMovesAndTheSecondsLeft) {
    const Trace& trace = GetParam();
    play(trace.rule);
    reachGame();
    for (int drag = 0; drag < trace.abandonedDrags; ++drag) {
        down(road(0));
        offRoad(trace.badMovesEach);
        up(OFF_ROAD);
        EXPECT_FALSE(playing(WALK)) << "the walk stops with the drag";
    }
    traceRoad(trace.goodMoves);
    EXPECT_TRUE(playing(WALK));
    reachTarget();
    const std::int32_t left = secondsLeft();
    EXPECT_FALSE(ended);
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    // The counters keep raw totals, not the net: three drags of 30 bad moves and then 60 good ones
    // read 60 good and 90 bad, while the mental score is 0.
    EXPECT_EQ(view().touchGood(), trace.goodMoves);
    EXPECT_EQ(view().touchBad(), trace.abandonedDrags * trace.badMovesEach);
    const auto& score = CScoreClient::getInstance();
    EXPECT_TRUE(score.win);
    EXPECT_EQ(score.scoreMental_ingame, trace.mental);
    // Physical points stop at 3000: at 202 a second, 14 seconds give 2828, but 15 would give 3030
    // and count as 3000.
    EXPECT_EQ(score.scorePhysic_ingame, std::min(3000, trace.pointsBySecond * left));
    EXPECT_FALSE(playing(WALK));
}

// For miam_1 the mental score is net moves / 200 x 9000: 40 good moves give 1800, and 130 would
// give 5850 but are held at 3000.
INSTANTIATE_TEST_SUITE_P(Rules, MiamTraceTest,
                         ::testing::Values(Trace{"miam_1", 0, 0, 40, 1800, 202}, // the worked examples
                                           Trace{"miam_1", 0, 0, 130, 3000, 202},
                                           Trace{"miam_1", 3, 30, 60, 0, 202},    // 60 - 90 is below zero
                                           Trace{"miam_1", 2, 10, 70, 2250, 202}, // 50 / 200 x 9000
                                           Trace{"miam_4", 1, 20, 80, 2045, 320}, // 60 / 220 x 7500, truncated
                                           Trace{"miam_7", 0, 0, 90, 1800, 560}));

TEST_F(MiamTest, TheFirstRoadCanBeTracedInUnderTwoSeconds) {
    play("miam_1");
    reachGame();
    const double from = platform.clock().now();
    // A second and a half at one move a frame, then the tray.
    traceRoad(90, 0.85);
    reachTarget();
    // Ninety moves of 1000/60 ms take 1500 ms, which leaves 500 ms for the step on to the tray.
    EXPECT_LT(platform.clock().now() - from, 2000);
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(view().touchBad(), 0) << "the whole way lies on the road";
}

TEST_F(MiamTest, LiftingTheFingerOnTheTrayReachesItAndOffItErasesTheLine) {
    play("miam_4");
    reachGame();
    traceRoad(20);
    up(road(0.8));
    EXPECT_FALSE(ended);
    EXPECT_EQ(view().touchGood(), 20);
    // The next drag starts again from the character, and ends by lifting on the tray.
    traceRoad(20);
    // No move to the tray comes before this lift, so the lift's own position must reach it. It
    // adds no good move either: the two drags give 20 + 20 = 40.
    platform.input().after(0).touchEnd(FINGER, targetPoint().x, targetPoint().y);
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(view().touchGood(), 40);
}

TEST_F(MiamTest, ASecondFingerMovesTheLineToThePrimaryFinger) {
    play("miam_1");
    reachGame();
    traceRoad(10);
    down(OFF_ROAD, FINGER + 1);
    for (int step = 0; step < 5; ++step) {
        moveTo({OFF_ROAD.x + step, OFF_ROAD.y}, FINGER + 1);
    }
    // The five moves are off the road by their own position, yet count as good because the first
    // finger still rests on the road: 10 + 5 = 15.
    EXPECT_EQ(view().touchGood(), 15) << "the second finger's moves test the primary finger's point";
    EXPECT_EQ(view().touchBad(), 0);
    up(OFF_ROAD, FINGER + 1);
    EXPECT_FALSE(ended) << "the second finger does not end the drag";
    reachTarget();
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

// A win needs at least one good move, not a positive net: 60 good against 90 bad still wins with
// no mental points, but 0 good against 5 bad loses.
TEST_F(MiamTest, ReachingTheTrayWithNoGoodMoveLosesWithNoPoints) {
    play("miam_7");
    reachGame();
    down(road(0));
    offRoad(5);
    reachTarget();
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scorePhysic_ingame, 0);
    EXPECT_EQ(score.scoreMental_ingame, 0);
}

TEST_F(MiamTest, ATimeOutDuringADragLosesAndLeavesNoSoundAfterTheGame) {
    play("miam_7");
    reachGame();
    traceRoad(30);
    const runtime::Point tray = targetPoint();
    // Two seconds beyond the whole time budget, so the clock must have run out whatever the drag
    // has used.
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget + 2) * 1000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scorePhysic_ingame, 0);
    // The 30 good moves earn nothing once the game is lost, although their counter stays.
    EXPECT_EQ(score.scoreMental_ingame, 0);
    // Moves after the end change nothing.
    moveTo(tray);
    EXPECT_EQ(view().touchGood(), 30);
    ASSERT_TRUE(player.tap("bt_next"));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    controller->dispose();
    controller.reset();
    runFor(100);
    EXPECT_EQ(kindSoundsPlaying(), std::vector<std::string>{});
}

} // namespace
} // namespace client
