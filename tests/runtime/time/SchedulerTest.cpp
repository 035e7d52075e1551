/*
 * Checks Scheduler and Timer against a clock that the tests move by hand. Nothing runs by itself:
 * a test sets the clock's time, calls `runDue`, then looks at which callbacks were recorded and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/time/Scheduler.hpp"
#include "runtime/time/Timer.hpp"

namespace runtime {
namespace {

// Time stands still until a test writes `time`; the date and the random number are constants, so
// each run is the same.
struct ManualClock final : platform::Clock {
    platform::Milliseconds time = 0;
    platform::Milliseconds now() const override { return time; }
    std::int64_t date() const override { return 0; }
    double random() override { return 0.5; }
};

TEST(Scheduler, RunsDueCallsInTimeOrderAndSkipsMissedRepeats) {
    ManualClock clock;
    Scheduler scheduler(clock);
    auto owner = std::make_shared<Object>();
    std::vector<std::string> calls;
    scheduler.callLater(50, *owner, [&] { calls.push_back("late"); });
    scheduler.callLater(10, *owner, [&] {
        calls.push_back("early");
        // Added while `runDue` is at work, yet it runs in that same pass, after the tick that was
        // already due.
        scheduler.soon(*owner, [&] { calls.push_back("soon"); });
    });
    const auto tick = scheduler.every(20, *owner, [&] { calls.push_back("tick"); });
    EXPECT_EQ(scheduler.nextDue(), 10);
    clock.time = 45;
    scheduler.runDue();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "tick", "soon"})) << "the tick missed at 40 is skipped";
    calls.clear();
    clock.time = 1000;
    scheduler.runDue();
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "tick"})) << "a slept-through repeat comes once";
    // One interval after the late run at 1000; the repeats missed before it are not made up.
    EXPECT_EQ(scheduler.nextDue(), 1020);
    scheduler.cancel(tick);
    // The repeat was the last entry, so nothing is due.
    EXPECT_FALSE(scheduler.nextDue());
}

TEST(Scheduler, ACallWhoseOwnerIsGoneDoesNothing) {
    ManualClock clock;
    Scheduler scheduler(clock);
    auto owner = std::make_shared<Object>();
    bool called = false;
    scheduler.callLater(5, *owner, [&] { called = true; });
    // The scheduler must not keep the owner alive: once it is gone, its call neither runs nor
    // counts as due.
    owner.reset();
    clock.time = 10;
    scheduler.runDue();
    EXPECT_FALSE(called);
    EXPECT_FALSE(scheduler.nextDue());
}

TEST(Timer, CountsRepeatsThenCompletes) {
    ManualClock clock;
    Scheduler scheduler(clock);
    auto timer = std::make_shared<Timer>(scheduler, 200, 3);
    std::vector<std::string> heard;
    timer->addEventListener(Timer::TIMER, *timer,
                            [&](Event&) { heard.push_back(std::to_string(timer->currentCount())); });
    timer->addEventListener(Timer::TIMER_COMPLETE, *timer, [&](Event&) { heard.push_back("done"); });
    timer->start();
    // The three repeats fall at 200, 400 and 600. The steps to 800 and 1000 must add no fourth.
    for (int ms = 200; ms <= 1000; ms += 200) {
        clock.time = ms;
        scheduler.runDue();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "2", "3", "done"}));
    EXPECT_FALSE(timer->running());
}

} // namespace
} // namespace runtime
