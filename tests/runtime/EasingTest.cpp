/*
 * Checks the easing curves found by name: the listed names must resolve to curves that start at 0
 * and end at 1, alternative spellings must give the same curve, and unknown names must give an
 * empty result.
 */
#include <gtest/gtest.h>

#include "runtime/tween/Easing.hpp"

namespace runtime {
namespace {

TEST(Easing, EveryNamedCurveRunsFromZeroToOne) {
    for (const char* name :
         {"linear",     "hold",         "inSine",    "outSine",    "inOutSine",  "inQuad",    "outQuad",
          "inOutQuad",  "inCubic",      "outCubic",  "inOutCubic", "inQuart",    "outQuart",  "inOutQuart",
          "inExpo",     "outExpo",      "inOutExpo", "inBack",     "outBack",    "inOutBack", "inElastic",
          "outElastic", "inOutElastic", "inBounce",  "outBounce",  "inOutBounce"}) {
        const auto ease = easingByName(name);
        // Ends the test on an empty result, because the next lines dereference it.
        ASSERT_TRUE(ease) << name;
        EXPECT_NEAR((*ease)(0), 0, 1e-9) << name;
        EXPECT_NEAR((*ease)(1), 1, 1e-9) << name;
    }
}

TEST(Easing, TweeningNamesAndUnknownNames) {
    EXPECT_EQ(easingByName("easeOutExpo"), easingByName("outExpo"));
    EXPECT_EQ(easingByName("easeNone"), easingByName("linear"));
    EXPECT_FALSE(easingByName("outWobble"));
    EXPECT_FALSE(easingByName("ease"));
    EXPECT_FALSE(easingByName(""));
    // Only the two ends are fixed; in between, a curve may go past 1.
    EXPECT_GT(easing::outBack(0.8), 1.0) << "overshoots";
    EXPECT_DOUBLE_EQ(easing::hold(0.99), 0);
}

} // namespace
} // namespace runtime
