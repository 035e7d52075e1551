#include <gtest/gtest.h>

#include "client/minigames/sms/SmsFixture.hpp"

namespace client {
namespace {

struct SmsRenderTest : SmsTest, ::testing::WithParamInterface<const char*> {};

// Mid-game, with words in the message, and while it is judged: the phone and every bubble lie within the
// narrowest screen and take the finger.
TEST_P(SmsRenderTest, ThePhoneAndTheBubblesFitTheNarrowestScreen) {
    play(GetParam());
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    ASSERT_NO_FATAL_FAILURE(tapWords({0, 1}));
    runFor(1000);
    expectWithinNarrowScreen({"phone"});
    for (int index = 1; index <= static_cast<int>(rule->pattern.size()); ++index) {
        const auto shown = bubble(index);
        if (!shown) {
            continue;
        }
        const runtime::Rect box = shown->getBounds(&runtime.stage());
        EXPECT_GE(box.x, NARROW_LEFT) << index;
        EXPECT_LE(box.right(), NARROW_RIGHT) << index;
        EXPECT_TRUE(player.reachablePoint(*shown)) << index;
    }
    EXPECT_TRUE(player.reachablePoint(*player.find("bt_send")));
    EXPECT_TRUE(player.reachablePoint(*player.find("bt_undo")));
    renderScreens(std::string(GetParam()) + "_composing");
    ASSERT_NO_FATAL_FAILURE(tapWords({2}));
    ASSERT_TRUE(player.tap("bt_send"));
    runFor(1500);
    renderScreens(std::string(GetParam()) + "_judging");
}

INSTANTIATE_TEST_SUITE_P(Rules, SmsRenderTest, ::testing::Values("sms_2", "sms_5", "sms_8"));

} // namespace
} // namespace client
