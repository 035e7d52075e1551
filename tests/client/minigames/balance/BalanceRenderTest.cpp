#include <gtest/gtest.h>

#include "client/minigames/balance/BalanceFixture.hpp"

namespace client {
namespace {

struct BalanceRenderTest : BalanceTest, ::testing::WithParamInterface<const char*> {};

// Mid-game with the plank at its steepest: the plank, the heart and the item stay within the narrowest screen and
// below the top edge.
TEST_P(BalanceRenderTest, ThePlankAtItsSteepestFitsTheNarrowestScreen) {
    ASSERT_NO_FATAL_FAILURE(reachPlay(GetParam()));
    runFor(600);
    angleEachReading({62});
    runFor(READING_MS);
    ASSERT_NEAR(plank()->rotation(), -28, 1e-9);
    ASSERT_EQ(ended, 0);
    expectWithinNarrowScreen({"balance", "balance/player", "balance/props_1"});
    renderScreens(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, BalanceRenderTest, ::testing::Values("balance_3", "balance_9"));

} // namespace
} // namespace client
