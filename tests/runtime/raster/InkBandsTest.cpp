/*
 * Draws the same bitmap with and without a summary of where its ink lies, and demands identical
 * pixels. Where two whole canvases are compared, both start from one grey fill, go through the
 * same matrix, fade and clip, and differ in the `InkBands` pointer alone. Small helpers build the
 * sources: patchy ink, a soft-edged backdrop, and that backdrop with one odd pixel. Further tests
 * query the summary directly, and hold the four-lane and eight-lane blends to the one-pixel blend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "runtime/raster/BilinearBlend.hpp"
#include "runtime/raster/BilinearRow.hpp"
#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/CopyBlend.hpp"
#include "runtime/raster/InkBands.hpp"

namespace runtime {
namespace {

constexpr std::uint32_t GREY = 0xFF808080;

/// Ink that is uneven from row to row: a soft blob, lone pixels near the corners and a half-transparent streak, so a
/// band's columns come from different rows.
Image patchy() {
    // Width and height are both odd, so spans and groups of rows end in a remainder instead of
    // dividing evenly.
    Image image(37, 29);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Distance scaled to an ellipse centred on (20, 14) with radii 9 and 7. Along row 14,
            // x = 27 gives 7/9 = 0.78 and is opaque, x = 28 gives 0.89 and falls in the
            // half-transparent rim, and x = 29 gives exactly 1 and stays empty.
            const double d = std::hypot((x - 20) / 9.0, (y - 14) / 7.0);
            if (d < 1) {
                // Colours are premultiplied, so no channel may exceed the alpha: the rim's 0x17,
                // 0x3A and 0x5B all stay below 0x80.
                image.setPixel(x, y, d < 0.8 ? 0xFF2EC4B6 : 0x80173A5B);
            }
        }
    }
    image.setPixel(1, 2, 0xFFF0384F);
    image.setPixel(35, 9, 0x60300000);
    // The very last row and first column, where a scan that stops one row early would lose the
    // pixel.
    image.setPixel(0, 28, 0xFFFFFFFF);
    for (int x = 3; x < 12; ++x) {
        image.setPixel(x, 24, 0x40404040);
    }
    return image;
}

// With the right-hand factor applied first, source point (18, 14), near the bitmap's middle, lands
// on (40.3, 40.7), near the middle of the 80 by 80 canvas. The fractions keep samples between
// source pixels even at 90 and 180 degrees.
Matrix placed(double degrees, double scale, bool mirrored) {
    const double r = degrees * std::numbers::pi / 180;
    // Negating just the first two entries turns the x axis round and makes the determinant
    // negative, so a mirrored case is not merely another rotation.
    const double flip = mirrored ? -1 : 1;
    return Matrix{flip * scale * std::cos(r),
                  flip * scale * std::sin(r),
                  -scale * std::sin(r),
                  scale * std::cos(r),
                  40.3,
                  40.7} *
           Matrix::translation(-18, -14);
}

TEST(InkBands, SkippingEmptyStretchesChangesNoPixel) {
    const Image source = patchy();
    const InkBands ink(source);
    for (const double degrees : {0.5, 7.0, -30.0, 90.0, 135.0, 180.0, -100.0}) {
        for (const double scale : {0.6, 1.0, 1.7}) {
            for (const bool mirrored : {false, true}) {
                const Matrix m = placed(degrees, scale, mirrored);
                // Twice, opaque and then faded, so that what the first leaves shows through the second.
                Image plain(80, 80);
                plain.fill(GREY);
                // Copied after the fill, so that both canvases start equal and a later difference
                // can come from the blending alone.
                Image skipping = plain;
                for (const std::uint32_t alpha : {255u, 200u}) {
                    blendBilinear(plain, source, m, alpha, PixelClip::of(80, 80));
                    blendBilinear(skipping, source, m, alpha, PixelClip::of(80, 80), &ink);
                }
                int differing = 0;
                for (int y = 0; y < 80; ++y) {
                    for (int x = 0; x < 80; ++x) {
                        // The comparison adds 0 or 1, which gives one failure with a count for
                        // each placement instead of up to 6400 messages.
                        differing += plain.pixel(x, y) != skipping.pixel(x, y);
                    }
                }
                EXPECT_EQ(differing, 0) << degrees << " degrees, scale " << scale << (mirrored ? ", mirrored" : "");
            }
        }
    }
}

TEST(InkBands, AnOpaqueBitmapIsCopiedAsItWouldBeBlended) {
    Image opaque(9, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Multiplication binds before the shift and the shift before the or. The largest
            // values, 8 * 28 = 224 and 4 * 50 = 200, each fit a byte, so no two pixels are alike
            // and a copy shifted by one pixel would show.
            opaque.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 28 << 8 | y * 50));
        }
    }
    const InkBands ink(opaque);
    EXPECT_TRUE(ink.opaque());
    EXPECT_FALSE(InkBands(patchy()).opaque());
    Image blended(12, 8);
    blended.fill(GREY);
    Image copied = blended;
    // Columns 1 to 10 and rows 1 to 6. The bitmap, moved by (2, 2), covers columns 2 to 10 and
    // rows 2 to 6, so it ends exactly at the clip's right and bottom while leaving a margin at the
    // left and top.
    const PixelClip clip{1, 1, 10, 6};
    composite(blended, opaque, Matrix::translation(2, 2), 1, ColorTransform{}, clip);
    composite(copied, opaque, Matrix::translation(2, 2), 1, ColorTransform{}, clip, &ink);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(copied.pixel(x, y), blended.pixel(x, y)) << x << "," << y;
        }
    }
    // Inside the clip but before the bitmap's first pixel, so a copy that filled the whole clip
    // would be caught.
    EXPECT_EQ(copied.pixel(1, 1), GREY) << "outside the bitmap";
    // The last source pixel, (8, 4), moved by (2, 2).
    EXPECT_EQ(copied.pixel(10, 6), opaque.pixel(8, 4));
}

TEST(InkBands, BlendingFourOrEightPixelsAtATimeGivesWhatOneAtATimeGives) {
    const Image source = patchy();
    const bilinear::Sampler sampler{source.data(), source.width(), source.height()};
    // The value 1.0 in the sampler's fixed point; positions and steps are multiplied by it and
    // truncated.
    constexpr int one = 1 << bilinear::FRACTION;
    // `du` and `dv` are the source steps per output pixel, `count` the pixels blended and `alpha`
    // the fade out of 255.
    struct Case {
        double du, dv;
        int count;
        std::uint32_t alpha;
    };
    // Steps shrinking, enlarging and mirrored, lengths that leave every tail, and fades.
    const Case cases[] = {{0.93, 0.21, 29, 255}, {1.7, -0.4, 17, 255}, {-0.6, 0.8, 31, 255},  {0.35, 0.05, 63, 200},
                          {0.0, 0.9, 27, 1},     {1.0, 0.0, 34, 128},  {0.77, -0.61, 5, 255}, {1.2, 0.3, 3, 90}};
    for (const Case& c : cases) {
        for (int startRow = 0; startRow < 8; ++startRow) {
            // Chosen so that every sample's four taps lie inside.
            const double u0 = c.du < 0 ? 35.5 : 0.25;
            const double v0 = c.dv < 0 ? 27.4 - startRow : 0.6 + startRow;
            const bilinear::Walk walk{static_cast<std::int32_t>(u0 * one), static_cast<std::int32_t>(v0 * one),
                                      static_cast<std::int32_t>(c.du * one), static_cast<std::int32_t>(c.dv * one)};
            // Later start rows take at most 20 pixels, or the walk would leave the bitmap:
            // stepping 0.9 from 7.6, the 27th sample would be at 31, past the 29 rows, while the
            // 20th is at 24.7.
            const int count = std::min(c.count, startRow == 0 ? c.count : 20);
            // Checking the far end is enough, since the start is chosen inside and the steps are
            // constant. It is an assertion because the blends below read four taps per sample
            // without a border to fall back on.
            ASSERT_TRUE(
                bilinear::fourInside(walk.uAt(count - 1), walk.vAt(count - 1), source.width(), source.height()));
            // The longest span ends at 2 + 63 = 65, so untouched pixels remain on both sides and
            // comparing whole vectors also catches a write outside the span.
            std::vector<std::uint32_t> singly(80);
            for (std::size_t x = 0; x < singly.size(); ++x) {
                // Opaque, half-transparent and empty backdrops repeat every three pixels. Three
                // shares no factor with four or eight, so over a long span a given lane meets all
                // three kinds.
                singly[x] = x % 3 == 0 ? GREY : x % 3 == 1 ? 0x80402010u : 0u;
            }
            // Saved before the single-pixel blend changes the row, so both lane widths start from
            // the same backdrop.
            const std::vector<std::uint32_t> under = singly;
            bilinear::blendInsideSingly(singly.data(), sampler, walk, 2, 2 + count, c.alpha);
            for (const auto lanes : {bilinear::Lanes::Four, bilinear::Lanes::Eight}) {
                std::vector<std::uint32_t> wide = under;
                bilinear::blendInsideAs(lanes, wide.data(), sampler, walk, 2, 2 + count, c.alpha);
                EXPECT_EQ(wide, singly) << "steps " << c.du << "," << c.dv << " from row " << startRow << " alpha "
                                        << c.alpha << (lanes == bilinear::Lanes::Four ? ", four" : ", eight")
                                        << " at a time";
            }
        }
    }
}

/// Opaque but for soft left and right edges and one half-covered row, as a backdrop rasterises.
Image softEdged() {
    Image image(21, 19);
    image.fill(0xFF5B8DEF);
    for (int y = 0; y < image.height(); ++y) {
        image.setPixel(0, y, 0x40102030);
        image.setPixel(20, y, 0x80204060);
    }
    // Written after the edges, so it replaces their pixels too and row 11 has no opaque pixel at
    // all.
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 11, 0xC0304050);
    }
    return image;
}

TEST(InkBands, OpaqueColumnsAreKeptForEachBand) {
    const InkBands ink(softEdged());
    // 19 rows cannot split evenly into 3 bands, so at least one band is shorter than another.
    ASSERT_EQ(ink.count(), 3);
    EXPECT_FALSE(ink.opaque());
    // The soft columns are 0 and 20, which leaves 1 to 19 opaque; the right end is exclusive and
    // therefore 20.
    EXPECT_EQ(ink.opaqueIn(0).left, 1);
    EXPECT_EQ(ink.opaqueIn(0).right, 20);
    // An empty range is one whose left is not below its right; callers should test that rather
    // than expect particular numbers.
    EXPECT_GE(ink.opaqueIn(1).left, ink.opaqueIn(1).right) << "the soft row";
    EXPECT_EQ(ink.opaqueIn(2).left, 1);
    EXPECT_EQ(ink.opaqueAcross(16, 19).right, 20);
    // Rows 2 to 16 include row 11, and a column counts only if it is opaque in all the rows asked
    // for.
    EXPECT_GE(ink.opaqueAcross(2, 17).left, ink.opaqueAcross(2, 17).right);
    EXPECT_GE(ink.opaqueAcross(16, 20).left, ink.opaqueAcross(16, 20).right) << "a row past the bitmap";
}

/// The soft-edged bitmap with one opaque pixel of another colour.
Image spotted() {
    Image image = softEdged();
    // Blue is one lower than its neighbours', the smallest difference possible. The pixel is still
    // opaque, so the opaque columns do not change and flatness alone is lost.
    image.setPixel(10, 17, 0xFF5B8DEE);
    return image;
}

TEST(InkBands, AFlatColourIsFoundOnlyWhereEveryOpaquePixelHasIt) {
    const InkBands flat(softEdged());
    EXPECT_TRUE(flat.flat());
    EXPECT_EQ(flat.flatColor(), 0xFF5B8DEFu);
    EXPECT_FALSE(InkBands(spotted()).flat());
    // A new image is wholly transparent, so there is no opaque pixel to take a colour from.
    EXPECT_FALSE(InkBands(Image(5, 5)).flat()) << "nothing opaque";
}

TEST(InkBands, CopyingTheOpaqueColumnsGivesWhatBlendingGives) {
    // Faded as well, where a flat middle is blended without being read.
    for (const auto& [source, alpha] : std::vector<std::pair<Image, double>>{
             {softEdged(), 1}, {patchy(), 1}, {softEdged(), 0.35}, {patchy(), 0.35}, {spotted(), 0.35}}) {
        const InkBands ink(source);
        // The whole canvas, then a narrow strip and a shallow one. Canvas columns 4 to 10 are
        // source columns 2 to 8, which cuts off both soft edges; canvas rows 9 and 10 are source
        // rows 7 and 8.
        for (const PixelClip clip : {PixelClip{0, 0, 60, 60}, PixelClip{4, 3, 7, 30}, PixelClip{3, 9, 30, 2}}) {
            Image blended(60, 60);
            blended.fill(GREY);
            Image copied = blended;
            composite(blended, source, Matrix::translation(2, 2), alpha, ColorTransform{}, clip);
            composite(copied, source, Matrix::translation(2, 2), alpha, ColorTransform{}, clip, &ink);
            int differing = 0;
            for (int y = 0; y < 60; ++y) {
                for (int x = 0; x < 60; ++x) {
                    differing += copied.pixel(x, y) != blended.pixel(x, y);
                }
            }
            EXPECT_EQ(differing, 0) << source.width() << "x" << source.height() << " faded to " << alpha << " in "
                                    << clip.x << "," << clip.y;
            EXPECT_EQ(copied.pixel(1, 1), GREY) << "outside the bitmap";
        }
    }
}

} // namespace
} // namespace runtime
