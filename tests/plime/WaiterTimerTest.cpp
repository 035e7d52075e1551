/*
 * Checks two ways of calling back later: CWaiter counts frames of the stage, and CTimer counts
 * ticks of 200 ms. Time moves only when a test calls runFor, so exact moments can be compared.
 * Callbacks note their name and the clock through mark(), or raise a counter, and the tests
 * compare these with what the elapsed frames or ticks allow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlimeFixture.hpp"
#include "plime/tools/CTimer.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/display/Sprite.hpp"
#include "support/Stepping.hpp"

namespace plime {
namespace {

struct WaiterTimerTest : PlimeTest {
    headless::Stepping run;
    std::vector<std::string> calls;
    std::vector<double> times;
    // The two lists grow together, so times[i] belongs to calls[i] for as long as a test clears
    // neither.
    void mark(const std::string& what) {
        calls.push_back(what);
        times.push_back(run.platform.clock().now());
    }
};

TEST_F(WaiterTimerTest, WaitersCountFramesInTheOrderMade) {
    // Waiting before a scope is set is an error, so setScope has to come first.
    EXPECT_THROW(CWaiter::wait([] {}), std::logic_error);
    CWaiter::setScope(run.runtime.stageShared());
    run.runtime.stage().setFrameRate(30);
    // Zero and negative counts wait one frame, just as 1 does. The 40 ms below hold one frame of
    // 33.3 ms but not a second.
    for (const int frames : {0, 1, -3}) {
        CWaiter::wait([this, frames] { mark("next" + std::to_string(frames)); }, frames);
    }
    CWaiter::wait(
        [this] {
            mark("30");
            CWaiter::wait([this] { mark("nested"); }, 1);
        },
        30);
    run.runFor(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"next0", "next1", "next-3"}));
    run.runFor(1000);
    ASSERT_EQ(calls.size(), 5U);
    EXPECT_NEAR(times[3], 1000, 34);
    // Made during a frame's delivery, it counts from the next frame.
    EXPECT_NEAR(times[4] - times[3], 1000.0 / 30, 1);

    run.runtime.stage().setFrameRate(12);
    CWaiter::wait([this] { mark("slow"); }, 30);
    const double from = run.platform.clock().now();
    run.runFor(3000);
    // Thirty frames at 12 per second take 2500 ms; the tolerance is one frame, 83.3 ms rounded up.
    EXPECT_NEAR(times.back() - from, 2500, 84);
}

TEST_F(WaiterTimerTest, EntriesFireByTicksAndCounts) {
    CTimer& timer = CTimer::getInstance();
    int once = 0;
    int zero = 0;
    int three = 0;
    int endless = 0;
    timer.addTimer(1000, 1, [&] { ++once; });
    // 900 ms is 4.5 ticks and so fires on the fifth, at 1000 ms. A count of 0 still fires once.
    timer.addTimer(900, 0, [&] { ++zero; });
    timer.addTimer(1000, 3, [&] { ++three; });
    // A delay of 0 fires on each tick and -1 never runs out: 6000 ms / 200 ms gives the 30 calls
    // expected below.
    const auto forever = timer.addTimer(0, -1, [&] { ++endless; });
    run.runFor(999);
    EXPECT_EQ(once + zero + three, 0);
    run.runFor(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(three, 1);
    run.runFor(5000);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(endless, 30);
    timer.removeTimer(forever);
    run.runFor(400);
    EXPECT_FALSE(timer.running()) << "one empty tick, then the tick stops";
    // A stopped tick restarts in phase with the new entry.
    const double added = run.platform.clock().now() + 10;
    // Moves 10 ms off the old rhythm, so a tick that had kept its old phase would miss the
    // expected moment.
    run.runFor(10);
    double fired = 0;
    timer.addTimer(200, 1, [&] { fired = run.platform.clock().now(); });
    run.runFor(500);
    EXPECT_DOUBLE_EQ(fired, added + 200);
}

TEST_F(WaiterTimerTest, TickVisitsSurviveRemovalsAndAdditions) {
    CTimer& timer = CTimer::getInstance();
    // Declared ahead of the callbacks because the first one reads it by reference, when it fires,
    // after the id has been stored.
    std::uint32_t b = 0;
    timer.addTimer(200, 1, [&] { mark("A"); });
    timer.addTimer(400, 1, [&] { mark("B"); });
    run.runFor(200);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    run.runFor(200);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    calls.clear();
    timer.addTimer(200, 1, [&] {
        mark("remover");
        timer.removeTimer(b);
        timer.addTimer(200, 1, [&] { mark("added"); });
    });
    b = timer.addTimer(200, 1, [&] { mark("removed"); });
    timer.addTimer(200, 1, [&] { mark("after"); });
    run.runFor(200);
    // One tick does it all: the removed entry is not called, its neighbour is not skipped, and the
    // entry added meanwhile is visited in the same tick, which already counts for its 200 ms.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "after", "added"}));
}

TEST_F(WaiterTimerTest, RemainingTimeStepsAndIds) {
    CTimer& timer = CTimer::getInstance();
    const auto first = timer.addTimer(1000, 1, [] {});
    EXPECT_EQ(first, 1U);
    run.runFor(600);
    EXPECT_DOUBLE_EQ(timer.timeRemaining(first), 400);
    EXPECT_EQ(timer.stepRemaining(first), 3);
    EXPECT_EQ(timer.countRemaining(first), 1);
    timer.resetTimer(first);
    EXPECT_DOUBLE_EQ(timer.timeRemaining(first), 1000);
    timer.removeTimer(first);
    // A removed entry's id is not handed out again.
    EXPECT_EQ(timer.addTimer(1000, 3, [] {}), 2U);
    // Remaining time covers the repeats still to come, 3 * 1000, while an endless entry reports a
    // single delay.
    EXPECT_DOUBLE_EQ(timer.timeRemaining(2), 3000);
    EXPECT_EQ(timer.addTimer(1000, -1, [] {}), 3U);
    EXPECT_DOUBLE_EQ(timer.timeRemaining(3), 1000);
    // Removed and unknown ids read as 0, and changing them does nothing.
    for (const auto missing : {first, 99U}) {
        EXPECT_EQ(timer.timeRemaining(missing), 0);
        EXPECT_EQ(timer.stepRemaining(missing), 0);
        EXPECT_EQ(timer.countRemaining(missing), 0);
        timer.changeDelay(missing, 5);
        timer.resetTimer(missing);
    }
    int changed = 0;
    timer.changeDelay(2, 200);
    timer.changeParams(2, [&] { ++changed; });
    run.runFor(200);
    EXPECT_EQ(changed, 1);
}

} // namespace
} // namespace plime
