#include <gtest/gtest.h>

#include "client/minigames/boost/BoostFixture.hpp"

namespace client {
namespace {

struct BoostRenderTest : BoostTest, ::testing::WithParamInterface<const char*> {};

// Mid-game, the bin reacting, the buddy delighted and an item in the finger: all that is touched or aimed at lies
// within the narrowest screen.
TEST_P(BoostRenderTest, WhatIsTouchedFitsTheNarrowestScreen) {
    play(GetParam());
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    const auto all = items();
    for (std::size_t index = 0; index < 3; ++index) {
        ASSERT_NO_FATAL_FAILURE(throwFront(isGood(all[index])));
    }
    const auto finger = holdFront({-120, -60});
    ASSERT_TRUE(finger);
    runFor(300);
    expectWithinNarrowScreen({"zoneTouch", "drop_trashcan", "drop_buddy", "items_cont"});
    renderScreens(GetParam());
    player.release(*finger);
}

INSTANTIATE_TEST_SUITE_P(Rules, BoostRenderTest, ::testing::Values("boost_2", "boost_5", "boost_8"));

} // namespace
} // namespace client
