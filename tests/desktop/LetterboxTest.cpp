#include "desktop/screen/Letterbox.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(LetterboxTest, FitsThePictureWithBarsOnTwoSides) {
    struct Case {
        platform::Size window;
        platform::PixelRect picture;
    };
    const platform::Size design{1400, 768};
    for (const Case& c : {
             Case{{1400, 768}, {0, 0, 1400, 768}},   // the design itself
             Case{{2800, 1536}, {0, 0, 2800, 1536}}, // HiDPI: more pixels, no bars
             Case{{700, 700}, {0, 158, 700, 384}},   // taller: bars above and below
             Case{{2000, 768}, {300, 0, 1400, 768}}, // wider: bars left and right
             Case{{1024, 768}, {0, 103, 1024, 562}}, // a 4:3 screen
             Case{{1, 1000}, {0, 499, 1, 1}},        // never empty
         }) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        const Letterbox box(design, c.window);
        EXPECT_EQ(box.picture().x, c.picture.x);
        EXPECT_EQ(box.picture().y, c.picture.y);
        EXPECT_EQ(box.picture().width, c.picture.width);
        EXPECT_EQ(box.picture().height, c.picture.height);
    }
}

TEST(LetterboxTest, MapsWindowPixelsToDesignUnitsAndBack) {
    const Letterbox box({1400, 768}, {700, 700});
    // The picture's corners, and a point on the top bar, which lies above the design.
    EXPECT_DOUBLE_EQ(box.toDesignX(0), 0);
    EXPECT_DOUBLE_EQ(box.toDesignY(158), 0);
    EXPECT_DOUBLE_EQ(box.toDesignX(700), 1400);
    EXPECT_DOUBLE_EQ(box.toDesignY(158 + 384), 768);
    EXPECT_LT(box.toDesignY(10), 0);
    for (const double x : {0.0, 123.5, 1400.0}) {
        EXPECT_DOUBLE_EQ(box.toDesignX(box.toWindowX(x)), x);
        EXPECT_DOUBLE_EQ(box.toDesignY(box.toWindowY(x / 2)), x / 2);
    }
}

} // namespace
} // namespace desktop
