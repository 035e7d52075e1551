/*
 * Draws small solid or generated images onto a target with composite and applyMask, then reads the
 * target's pixels back and compares them with values worked out by hand or by one-pixel
 * arithmetic. Colours are 32-bit words with alpha in the top byte, then red, green and blue, and
 * with colour premultiplied by alpha. Both calls change their first argument in place, so a test
 * builds a fresh target for each independent check or copies it beforehand. Exact comparison is
 * used where pixels are copied or lie well inside a shape, and a tolerance of one or two levels
 * where rounding or filtering comes in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime {
namespace {

// These are opaque, so their premultiplied and straight forms are the same word and can serve both
// as input and as expected output.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kGrey = 0xFF808080;

Image filled(int w, int h, std::uint32_t argb) {
    Image image(w, h);
    image.fill(argb);
    return image;
}

// Returns a signed int so that the difference of two channels can be negative; unsigned values
// would wrap around.
int channel(std::uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xFF);
}

// Compares channel by channel, because one level of difference in alpha changes the whole word by
// 0x01000000 and a tolerance on the word would mean nothing.
void expectNear(std::uint32_t actual, std::uint32_t expected, int tolerance, const char* what) {
    for (int shift : {24, 16, 8, 0}) {
        EXPECT_NEAR(channel(actual, shift), channel(expected, shift), tolerance)
            << what << std::hex << ": 0x" << actual << " for 0x" << expected;
    }
}

TEST(Compositor, WholePixelCopyIsExactAndStaysInside) {
    Image target = filled(20, 20, kGrey);
    composite(target, filled(4, 3, kRed), Matrix::translation(5, 6));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The bounds are half open: a 4x3 image moved by (5, 6) covers columns 5 to 8 and rows
            // 6 to 8. The loops visit the whole target, so a stray write outside that area fails
            // too.
            const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
            ASSERT_EQ(target.pixel(x, y), inside ? kRed : kGrey) << x << "," << y;
        }
    }
    // Off the edges and a thousandth off a whole pixel: still a clean copy of what lands.
    composite(target, filled(4, 4, kBlue), Matrix::translation(-2.0004, 18.0003));
    // The 4x4 image now covers columns -2 to 1 and rows 18 to 21, of which just the 2x2 corner at
    // (0, 18) lies on the target. Column 2 must stay pure grey, so the leftover 0.0004 must not
    // bring in blending.
    EXPECT_EQ(target.pixel(0, 18), kBlue);
    EXPECT_EQ(target.pixel(1, 19), kBlue);
    EXPECT_EQ(target.pixel(2, 18), kGrey);
}

TEST(Compositor, BlendsPremultipliedPixels) {
    struct Case {
        const char* what;
        std::uint32_t source;
        double alpha;
        std::uint32_t expected; // over opaque blue
    };
    // The result is source + under * (255 - source alpha) / 255. For half red, alpha 128 leaves
    // 127 of the blue, giving 0xFF80007F; faded again, alpha and red drop to 64 and blue keeps
    // 191, giving 0xFF4000BF. The last two rows pin the limits of the alpha argument: 3 acts as 1,
    // and NaN acts as 0.
    const Case cases[] = {
        {"opaque replaces", kRed, 1, kRed},
        {"transparent leaves", 0x00000000, 1, kBlue},
        {"half red over blue", 0x80800000, 1, 0xFF80007F},
        {"faded by alpha", kRed, 0.5, 0xFF80007F},
        {"half red faded again", 0x80800000, 0.5, 0xFF4000BF},
        {"faded to nothing", kRed, 0, kBlue},
        {"more than opaque is opaque", 0x80800000, 3, 0xFF80007F},
        {"not a number draws nothing", kRed, std::nan(""), kBlue},
    };
    for (const Case& c : cases) {
        Image target = filled(2, 1, kBlue);
        // The source lands on the right pixel of two, so the left one shows whether the blend
        // spilled over.
        composite(target, filled(1, 1, c.source), Matrix::translation(1, 0), c.alpha);
        expectNear(target.pixel(1, 0), c.expected, 1, c.what);
        EXPECT_EQ(target.pixel(0, 0), kBlue) << c.what;
    }
}

TEST(Compositor, ColorTransformsWorkOnStraightColour) {
    struct Case {
        const char* what;
        std::uint32_t source;
        ColorTransform transform;
        std::uint32_t expected; // over transparent
    };
    // The transform's fields are four multipliers followed by four offsets, in the order red,
    // green, blue, alpha. In the straight colour row, 0x80400000 has straight red of about 128;
    // adding 255 to blue and premultiplying by alpha 128 gives red 0x40 and blue 0x80. In the row
    // with an alpha offset an empty source pixel becomes opaque red, so transparent pixels cannot
    // be skipped before the transform. In the clamped row red reaches 512 and is cut to 255, while
    // green falls to -50 and is cut to 0.
    const Case cases[] = {
        {"full tint", kRed, ColorTransform::tint(0x00FF00, 1), 0xFF00FF00},
        {"half tint", kRed, ColorTransform::tint(0x0000FF, 0.5), 0xFF800080},
        {"tint keeps alpha", 0x80800000, ColorTransform::tint(0x00FF00, 1), 0x80008000},
        {"offset on straight colour", 0x80400000, ColorTransform{1, 1, 1, 1, 0, 0, 255, 0}, 0x80400080},
        {"alpha multiplier", kRed, ColorTransform{1, 1, 1, 0.5}, 0x80800000},
        {"alpha offset shows the offsets", 0, ColorTransform{1, 1, 1, 1, 255, 0, 0, 255}, kRed},
        {"clamped", 0xFF808080, ColorTransform{4, 0, 0, 1, 0, -50, 0, 0}, 0xFFFF0000},
    };
    for (const Case& c : cases) {
        Image target(1, 1);
        composite(target, filled(1, 1, c.source), Matrix{}, 1, c.transform, PixelClip::of(1, 1));
        expectNear(target.pixel(0, 0), c.expected, 1, c.what);
    }
}

TEST(Compositor, OnlyTheClipChanges) {
    // Three kinds of placement are tried: whole pixel, scaled and turned. The last matrix is a
    // rotation, since 0.8 * 0.8 + 0.6 * 0.6 = 1, and its shift of 10 keeps the clip area covered.
    for (const Matrix& m : {Matrix::translation(0, 0), Matrix::scaling(2, 2), Matrix{0.8, 0.6, -0.6, 0.8, 10, 0}}) {
        Image target = filled(20, 20, kGrey);
        composite(target, filled(20, 20, kRed), m, 1, ColorTransform{}, PixelClip{3, 4, 5, 6});
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // The clip is x, y, width, height, so {3, 4, 5, 6} allows columns 3 to 7 and rows
                // 4 to 9.
                if (x < 3 || x >= 8 || y < 4 || y >= 10) {
                    ASSERT_EQ(target.pixel(x, y), kGrey) << x << "," << y;
                }
            }
        }
        // The last pixel inside the clip must have changed, or a composite that drew nothing would
        // pass.
        EXPECT_NE(target.pixel(7, 9), kGrey);
    }
}

TEST(Compositor, ScalesAndTurnsBilinearly) {
    // A 10x10 red square doubled: inside is red, a pixel beyond its edge is untouched, the edge itself is blended.
    Image target = filled(40, 40, kBlue);
    // The right-hand matrix acts first: x becomes 2x + 5, so the square covers 5 to 25 on both
    // axes. In the other order it would cover 10 to 30, and (6, 23) would stay blue.
    composite(target, filled(10, 10, kRed), Matrix::translation(5, 5) * Matrix::scaling(2, 2));
    EXPECT_EQ(target.pixel(15, 15), kRed);
    EXPECT_EQ(target.pixel(6, 23), kRed);
    EXPECT_EQ(target.pixel(26, 15), kBlue);
    EXPECT_EQ(target.pixel(15, 3), kBlue);

    // Turned a quarter clockwise about its corner: it lands to the left of (20, 10).
    Image turned = filled(40, 40, kBlue);
    const double q = std::numbers::pi / 2;
    // With cosine near 0 and sine 1, a point (x, y) goes to (20 - y, 10 + x). The 10x4 image thus
    // covers columns 16 to 19 and rows 10 to 19. The cosine is a tiny number rather than an exact
    // zero, and the inside must still come out as pure red.
    const Matrix quarter{std::cos(q), std::sin(q), -std::sin(q), std::cos(q), 20, 10};
    composite(turned, filled(10, 4, kRed), quarter);
    EXPECT_EQ(turned.pixel(18, 15), kRed);
    EXPECT_EQ(turned.pixel(17, 11), kRed);
    EXPECT_EQ(turned.pixel(21, 15), kBlue);
    EXPECT_EQ(turned.pixel(18, 22), kBlue);

    // Mirrored: the red left half lands on the right, still sharp away from the seam.
    Image halves(10, 1);
    for (int x = 0; x < 10; ++x) {
        halves.setPixel(x, 0, x < 5 ? kRed : kBlue);
    }
    Image mirrored(10, 1);
    // Here x goes to 10 - x, so target pixel 8, with its centre at 8.5, reads the source at 1.5,
    // which is red.
    composite(mirrored, halves, Matrix{-1, 0, 0, 1, 10, 0});
    EXPECT_EQ(mirrored.pixel(1, 0), kBlue);
    EXPECT_EQ(mirrored.pixel(8, 0), kRed);

    // Half a pixel across: the two columns either side of the edge share it.
    Image shifted = filled(4, 1, 0);
    composite(shifted, filled(1, 1, kRed), Matrix::translation(1.5, 0));
    // The red pixel spans 1.5 to 2.5, so half its coverage falls in column 1 and half in column 2.
    // Half of a premultiplied opaque red is 0x80800000.
    expectNear(shifted.pixel(1, 0), 0x80800000, 2, "left half");
    expectNear(shifted.pixel(2, 0), 0x80800000, 2, "right half");
}

TEST(Compositor, MaskKeepsContentWhereTheMaskHasInk) {
    Image content = filled(6, 6, kRed);
    Image mask(3, 3);
    mask.fill(0xFF000000);
    mask.setPixel(1, 1, 0x80000000);
    // The mask covers 2 to 4 on both axes. Its ink is black yet the content stays red, so the
    // mask's alpha is what counts; content beyond the mask, as at (5, 5), is cleared.
    applyMask(content, mask, Matrix::translation(2, 2));
    EXPECT_EQ(content.pixel(2, 2), kRed);
    expectNear(content.pixel(3, 3), 0x80800000, 1, "half mask");
    EXPECT_EQ(content.pixel(1, 2), 0u);
    EXPECT_EQ(content.pixel(5, 5), 0u);
}

/// Premultiplied pixels of every kind: empty, opaque and partly covered, in no order a block of four could hide.
Image mixedPixels(int w, int h, std::uint32_t seed) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps at 32 bits by definition, so a given seed yields the same
            // picture on each run and a failure can be repeated.
            seed = seed * 1664525u + 1013904223u;
            const std::uint32_t kind = seed >> 30;
            // The top two bits pick the kind: 0 is empty, 1 is opaque, and 2 and 3 take their
            // alpha from bits 8 to 15.
            const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : (seed >> 8) & 0xFF;
            image.row(y)[x] = pixel::premultiplied(seed & 0xFF, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF, a);
        }
    }
    return image;
}

TEST(Compositor, WholePixelBlendsMatchOnePixelAtATime) {
    // Wide rows go through blocks of four pixels; each must give what the one-pixel arithmetic gives, to the bit.
    constexpr int W = 37;
    // A width of 37 is nine blocks of four and one pixel over, so the leftover path at the end of
    // a row is covered as well.
    constexpr int H = 5;
    const Image source = mixedPixels(W, H, 7);
    for (const std::uint32_t fade : {255u, 254u, 200u, 128u, 1u}) {
        Image target = mixedPixels(W + 3, H, 11);
        const Image before = target;
        // The fade is passed as a fraction of 255 so that it comes back to the same whole number
        // that the expected side gives to pixel::scaled.
        composite(target, source, Matrix::translation(2, 0), fade / 255.0);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W + 3; ++x) {
                const std::uint32_t under = before.row(y)[x];
                std::uint32_t expected = under;
                // The target is 40 wide and the source starts at column 2, so columns 0, 1 and 39
                // must keep what they had.
                if (x >= 2 && x < W + 2) {
                    // Fading comes before blending, because over uses the faded alpha to decide
                    // how much of the pixel beneath remains.
                    const std::uint32_t s = pixel::scaled(source.row(y)[x - 2], fade);
                    expected = pixel::over(s, under);
                }
                ASSERT_EQ(target.row(y)[x], expected) << "fade " << fade << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace runtime
