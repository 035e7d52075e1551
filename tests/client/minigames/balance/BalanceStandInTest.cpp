#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "client/minigames/balance/BalanceFixture.hpp"
#include "desktop/tilt/TiltStandIn.hpp"

namespace client {
namespace {

/// A player at a desktop without an accelerometer, who sees the game 250 ms late and whose fingers act on what
/// they saw, through the stand-in's arrow keys. They hold the arrow towards the item that waits and let go when,
/// allowing for their delay and the plank's coast, it will be reached; after two picks they let go for good.
struct BalanceStandInTest : BalanceTest, ::testing::WithParamInterface<const char*> {
    static constexpr platform::Milliseconds REACTION = 250;
    static constexpr platform::Milliseconds STEP = READING_MS / 2;
    /// Readings that a released arrow still slides for, as the reading eases back.
    static constexpr double COAST_READINGS = 3;
    static constexpr double MARGIN = 10;
    static constexpr int GOAL = 2;

    struct Seen {
        platform::Milliseconds at;
        double position;
        bool leftWaits;
        int picks;
    };

    /// What the player sees now: the game as it was `REACTION` ago.
    Seen seen() {
        const platform::Milliseconds then = platform.clock().now() - REACTION;
        Seen last = history.front();
        for (const Seen& one : history) {
            if (one.at <= then) {
                last = one;
            }
        }
        return last;
    }
    /// The pace seen, per reading.
    double pace() {
        const Seen now = seen();
        for (auto one = history.rbegin(); one != history.rend(); ++one) {
            if (one->at <= now.at - READING_MS) {
                return now.position - one->position;
            }
        }
        return 0;
    }
    int decide() {
        const Seen now = seen();
        if (now.picks >= GOAL) {
            return 0;
        }
        const double ahead = now.position + pace() * (REACTION / READING_MS + COAST_READINGS);
        if (now.leftWaits) {
            return ahead < BalanceTest::PICK_LEFT - MARGIN ? 0 : -1;
        }
        return ahead > BalanceTest::PICK_RIGHT + MARGIN ? 0 : 1;
    }

    std::vector<Seen> history;
};

TEST_P(BalanceStandInTest, APlayerWhoReactsIn250msWinsThroughTheArrowKeys) {
    ASSERT_NO_FATAL_FAILURE(reachPlay(GetParam()));
    desktop::TiltStandIn standIn;
    std::deque<std::pair<platform::Milliseconds, int>> fingers;
    int held = 0;
    int picks = 0;
    bool leftWaits = true;
    const platform::Milliseconds until = platform.clock().now() + (budget() + 2) * 1000.0;
    while (ended == 0 && platform.clock().now() < until) {
        const platform::Milliseconds now = platform.clock().now();
        if (leftWaits != leftItemShown()) {
            ++picks;
            leftWaits = leftItemShown();
        }
        history.push_back({now, position(), leftWaits, picks});
        fingers.emplace_back(now + REACTION, decide());
        while (!fingers.empty() && fingers.front().first <= now) {
            held = fingers.front().second;
            fingers.pop_front();
        }
        platform.tilt().setReadings(headless::Timed<platform::Acceleration>(standIn.keys(held, 0, now)));
        runFor(STEP);
    }
    ASSERT_GT(ended, 0);
    EXPECT_EQ(picks, GOAL);
    EXPECT_TRUE(CScoreClient::getInstance().win) << "fell or ran out of time at " << position();
    EXPECT_EQ(CScoreClient::getInstance().scorePhysic_ingame, GOAL * rule->intVariable("item_point"));
}

INSTANTIATE_TEST_SUITE_P(Rules, BalanceStandInTest, ::testing::Values("balance_3", "balance_6", "balance_9"));

} // namespace
} // namespace client
