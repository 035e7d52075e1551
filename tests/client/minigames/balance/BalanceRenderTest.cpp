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
    for (const char* name : {"balance", "balance/player", "balance/props_1"}) {
        const runtime::Rect box = player.find(name)->getBounds(&runtime.stage());
        EXPECT_GE(box.x, NARROW_LEFT) << name;
        EXPECT_LE(box.right(), NARROW_RIGHT) << name;
        EXPECT_GE(box.y, 0) << name;
        EXPECT_LE(box.bottom(), DESIGN_HEIGHT) << name;
    }
    renderScreens(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, BalanceRenderTest, ::testing::Values("balance_3", "balance_9"));

} // namespace
} // namespace client
