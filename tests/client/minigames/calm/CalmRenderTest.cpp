#include <gtest/gtest.h>

#include "client/minigames/calm/CalmFixture.hpp"

namespace client {
namespace {

struct CalmRenderTest : CalmTest, ::testing::WithParamInterface<const char*> {};

// Mid-game with a finger down and the circle in a band: the touch surface and the whole circle at its largest lie
// within the narrowest screen.
TEST_P(CalmRenderTest, WhatIsTouchedAndWatchedFitsTheNarrowestScreen) {
    play(GetParam());
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(steerInto(0.55, 0.62));
    steer(0.55, 0.62, 4000);
    expectWithinNarrowScreen({"bt_empty", "indicator_cont"});
    renderScreens(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, CalmRenderTest, ::testing::Values("calm_3", "calm_6", "calm_9"));

TEST_F(CalmTest, TheQuestionRenders) {
    withMicrophone();
    play("calm_3");
    ASSERT_TRUE(player.waitFor("mic_popup/popup/bt_2"));
    const auto popup = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("mic_popup"));
    ASSERT_TRUE(runUntil([&] { return popup->currentFrame() == OPEN_FRAME; }));
    renderScreens("question");
}

} // namespace
} // namespace client
