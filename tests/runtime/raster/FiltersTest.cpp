/*
 * Applies image filters to small solid squares and checks the size of the result and a few telling
 * pixels. A filter returns a new image together with the margins by which it grew on each side, so
 * object pixels are found in the result by adding the left and top margins. Pixels are
 * premultiplied with alpha in the top byte. Blurs are soft, so their checks are bounds; flat areas
 * and hard shadows are compared exactly.
 */
#include <gtest/gtest.h>

#include "runtime/raster/Filters.hpp"

namespace runtime {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

Image square(int side, std::uint32_t argb) {
    Image image(side, side);
    image.fill(argb);
    return image;
}

int alphaOf(std::uint32_t p) {
    return static_cast<int>(p >> 24);
}
int redOf(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xFF);
}

long long totalAlpha(const Image& image) {
    long long sum = 0;
    // Walks the pixels as one run of width * height words, which relies on rows following each
    // other without padding.
    for (int i = 0; i < image.width() * image.height(); ++i) {
        sum += alphaOf(image.data()[i]);
    }
    return sum;
}

TEST(Filters, EachGrowsByItsReach) {
    struct Case {
        const char* what;
        Filter filter;
        double scale;
        Margins grew;
    };
    // Margins are left, top, right, bottom. A blur reaches half its size per pass, times the
    // scale: 4 * 2 / 2 * 3 = 12. The blurred shadow at 90 degrees moves 5 * 2 = 10 down and
    // reaches 4 around, so the bottom needs 14 while the top, at 4 - 10, is held at 0. The outer
    // bevel adds its distance of 3 to a reach of 2 on both sides, since it draws to the left and
    // to the right.
    const Case cases[] = {
        {"blur", BlurFilter{4, 4, 1}, 1, {2, 2, 2, 2}},
        {"blur scaled, three passes", BlurFilter{4, 2, 3}, 2, {12, 6, 12, 6}},
        {"no blur", BlurFilter{0, 0, 1}, 1, {}},
        {"glow", GlowFilter{0xFF0000, 1, 6, 6, 2, 1}, 1, {3, 3, 3, 3}},
        {"inner glow stays inside", GlowFilter{0xFF0000, 1, 6, 6, 2, 1, true}, 1, {}},
        {"shadow to the right", DropShadowFilter{{0, 1, 0, 0, 1, 1}, 0, 4}, 1, {0, 0, 4, 0}},
        {"shadow down-left, blurred", DropShadowFilter{{0, 1, 4, 4, 1, 1}, 90, 5}, 2, {4, 0, 4, 14}},
        {"inner bevel", BevelFilter{}, 1, {}},
        {"outer bevel", BevelFilter{0xFFFFFF, 0, 1, 4, 4, 1, 1, 0, 3, BevelFilter::Type::Outer}, 1, {5, 2, 5, 2}},
        {"colour matrix", ColorMatrixFilter::greyscale(), 1, {}},
    };
    const Image source = square(10, kWhite);
    for (const Case& c : cases) {
        const Filtered out = applyFilter(source, c.filter, c.scale);
        EXPECT_EQ(out.grew, c.grew) << c.what;
        // The margins must agree with the image's real size, as callers place the result by them.
        EXPECT_EQ(out.image.width(), 10 + c.grew.left + c.grew.right) << c.what;
        EXPECT_EQ(out.image.height(), 10 + c.grew.top + c.grew.bottom) << c.what;
    }
}

TEST(Filters, BlurSpreadsWithoutLosingInk) {
    // Two passes of size 6 reach 6 pixels, so the 20x20 square becomes 32x32 with the object
    // starting at (6, 6).
    const Filtered out = applyFilter(square(20, kWhite), BlurFilter{6, 6, 2}, 1);
    // The blur moves alpha about but keeps its sum, provided the image grew enough to hold the
    // spread; one percent allows for rounding on each pixel.
    EXPECT_NEAR(totalAlpha(out.image), 400 * 255, 400 * 255 / 100) << "within rounding";
    // The centre lies 10 pixels from the old edge, beyond the reach of 6, so it must come out
    // exactly white.
    EXPECT_EQ(out.image.pixel(out.image.width() / 2, out.image.height() / 2), kWhite);
    EXPECT_GT(alphaOf(out.image.pixel(1, 16)), 0) << "ink reaches the margin";
    EXPECT_LT(alphaOf(out.image.pixel(out.grew.left, 16)), 255) << "the old edge softens";
}

TEST(Filters, ShadowModesPutColourWhereExpected) {
    // A white 10x10 square with a hard black shadow 4 pixels to its right: columns 0-3 object alone, 4-9 object over
    // shadow, 10-13 shadow alone.
    DropShadowFilter shadow{{0x000000, 1, 0, 0, 1, 1}, 0, 4};
    struct Case {
        const char* what;
        bool knockout;
        bool hideObject;
        std::uint32_t left, middle, right;
    };
    // Knockout removes the object together with the shadow beneath it, leaving columns 10 to 13.
    // Hiding the object leaves the whole shadow, columns 4 to 13.
    const Case cases[] = {
        {"plain", false, false, kWhite, kWhite, kBlack},
        {"knockout", true, false, 0, 0, kBlack},
        {"hide object", false, true, 0, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        // Both flags are set on each turn because the one filter is reused; otherwise a flag would
        // carry over to the next case.
        shadow.glow.knockout = c.knockout;
        shadow.hideObject = c.hideObject;
        const Image out = applyFilter(square(10, kWhite), shadow, 1).image;
        EXPECT_EQ(out.pixel(1, 5), c.left) << c.what;
        EXPECT_EQ(out.pixel(7, 5), c.middle) << c.what;
        EXPECT_EQ(out.pixel(12, 5), c.right) << c.what;
    }
}

TEST(Filters, GlowsColourOutsideOrInsideTheEdge) {
    const Image object = square(20, kBlack);
    const Filtered outer = applyFilter(object, GlowFilter{0xFF0000, 1, 4, 4, 2, 1}, 1);
    // The glow grows the image by 2, so the object starts at column 2 and column 1 lies just
    // outside it.
    EXPECT_GT(redOf(outer.image.pixel(1, 12)), 100) << "red just outside";
    EXPECT_EQ(outer.image.pixel(12, 12), kBlack) << "the object unchanged";

    const Filtered inner = applyFilter(object, GlowFilter{0xFF0000, 1, 4, 4, 2, 1, true}, 1);
    // An inner glow does not grow the image, so column 0 is the object's own edge. The middle, 10
    // pixels in, is out of reach.
    EXPECT_GT(redOf(inner.image.pixel(0, 10)), 100) << "red at the inside of the edge";
    EXPECT_EQ(inner.image.pixel(10, 10), kBlack) << "the middle untouched";
    // The glow recolours the edge without making the object transparent.
    EXPECT_EQ(alphaOf(inner.image.pixel(0, 10)), 255);

    const Filtered knocked = applyFilter(object, GlowFilter{0xFF0000, 1, 4, 4, 2, 1, true, true}, 1);
    EXPECT_EQ(knocked.image.pixel(10, 10), 0u) << "only the glow is left";
}

TEST(Filters, BevelLightsTheEdgesFacingAwayFromTheAngle) {
    BevelFilter bevel{0xFF0000, 0x0000FF, 1, 2, 2, 2, 1, 45, 3};
    const Image lit = applyFilter(square(30, kBlack), bevel, 1).image;
    // An angle of 45 points right and down, as 0 is to the right and 90 is down, so the highlight
    // falls on the opposite corner.
    EXPECT_GT(redOf(lit.pixel(1, 1)), 100) << "highlight top left";
    EXPECT_GT(lit.pixel(28, 28) & 0xFF, 100u) << "shadow bottom right";
    EXPECT_EQ(lit.pixel(15, 15), kBlack) << "flat middle";

    bevel.shadow = 0x00FF00; // a colour changed at run time takes effect on the next application
    const Image relit = applyFilter(square(30, kBlack), bevel, 1).image;
    EXPECT_GT((relit.pixel(28, 28) >> 8) & 0xFF, 100u);
}

TEST(Filters, ColourMatrixWorksOnStraightColour) {
    Image source(3, 1);
    source.setPixel(0, 0, 0xFFFF0000);
    source.setPixel(1, 0, 0x80800000); // half-transparent red
    source.setPixel(2, 0, 0);
    const Image grey = applyFilter(source, ColorMatrixFilter::greyscale(), 1).image;
    // Red turns into grey level 76, or 0x4C. For the half-transparent pixel the same 76 is found
    // on the straight colour and then premultiplied: 76 * 128 / 255 is about 38, or 0x26.
    EXPECT_EQ(grey.pixel(0, 0), 0xFF4C4C4Cu);
    EXPECT_EQ(grey.pixel(1, 0), 0x80262626u);
    EXPECT_EQ(grey.pixel(2, 0), 0u);

    ColorMatrixFilter shift;
    // The matrix has four rows of five, the fifth column being the offset. Index 9 is 1 * 5 + 4,
    // the green offset, and 18 is 3 * 5 + 3, alpha's own factor.
    shift.matrix[9] = 255;  // green offset
    shift.matrix[18] = 0.5; // alpha halved
    const Image shifted = applyFilter(source, shift, 1).image;
    // Straight colour is red 255 and green 255 with alpha 128, and premultiplying brings both down
    // to 0x80.
    EXPECT_EQ(shifted.pixel(0, 0), 0x80808000u);
}

TEST(Filters, ChainedMarginsAddUp) {
    const Filtered out =
        applyFilters(square(10, kWhite), {BlurFilter{4, 4, 1}, DropShadowFilter{{0, 1, 0, 0, 1, 1}, 0, 4}}, 1);
    // The shadow is cast by the already blurred image, so its 4 on the right adds to the blur's 2,
    // and the width is 10 + 2 + 6 = 18.
    EXPECT_EQ(out.grew, (Margins{2, 2, 6, 2}));
    EXPECT_EQ(out.image.width(), 18);
}

} // namespace
} // namespace runtime
