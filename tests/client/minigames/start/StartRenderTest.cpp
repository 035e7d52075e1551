#include <gtest/gtest.h>

#include "client/minigames/start/StartFixture.hpp"

namespace client {
namespace {

struct StartRenderTest : StartTest, ::testing::WithParamInterface<const char*> {};

// Mid-game, on green with traffic on the lanes: the light and the moped lie within the narrowest screen.
TEST_P(StartRenderTest, WhatIsReadFitsTheNarrowestScreen) {
    play(GetParam());
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_NO_FATAL_FAILURE(waitForGreen(1, 1));
    for (const char* name : {"traffic_lights", "scooter"}) {
        const runtime::Rect box = player.find(name)->getBounds(&runtime.stage());
        EXPECT_GE(box.x, NARROW_LEFT) << name;
        EXPECT_LE(box.right(), NARROW_RIGHT) << name;
        EXPECT_GE(box.y, 0) << name;
        EXPECT_LE(box.bottom(), DESIGN_HEIGHT) << name;
    }
    EXPECT_TRUE(player.reachablePoint(*player.find("bt_empty"))) << "the tap area takes the finger";
    renderScreens(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, StartRenderTest, ::testing::Values("start_2", "start_5", "start_8"));

} // namespace
} // namespace client
