#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/raster/BilinearBlend.hpp"
#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/InkBands.hpp"

namespace runtime {
namespace {

constexpr std::uint32_t GREY = 0xFF808080;

/// Ink that is uneven from row to row: a soft blob, lone pixels near the corners and a half-transparent streak, so a
/// band's columns come from different rows.
Image patchy() {
    Image image(37, 29);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double d = std::hypot((x - 20) / 9.0, (y - 14) / 7.0);
            if (d < 1) {
                image.setPixel(x, y, d < 0.8 ? 0xFF2EC4B6 : 0x80173A5B);
            }
        }
    }
    image.setPixel(1, 2, 0xFFF0384F);
    image.setPixel(35, 9, 0x60300000);
    image.setPixel(0, 28, 0xFFFFFFFF);
    for (int x = 3; x < 12; ++x) {
        image.setPixel(x, 24, 0x40404040);
    }
    return image;
}

Matrix placed(double degrees, double scale, bool mirrored) {
    const double r = degrees * std::numbers::pi / 180;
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
                Image skipping = plain;
                for (const std::uint32_t alpha : {255u, 200u}) {
                    blendBilinear(plain, source, m, alpha, PixelClip::of(80, 80));
                    blendBilinear(skipping, source, m, alpha, PixelClip::of(80, 80), &ink);
                }
                int differing = 0;
                for (int y = 0; y < 80; ++y) {
                    for (int x = 0; x < 80; ++x) {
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
            opaque.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 28 << 8 | y * 50));
        }
    }
    const InkBands ink(opaque);
    EXPECT_TRUE(ink.opaque());
    EXPECT_FALSE(InkBands(patchy()).opaque());
    Image blended(12, 8);
    blended.fill(GREY);
    Image copied = blended;
    const PixelClip clip{1, 1, 10, 6};
    composite(blended, opaque, Matrix::translation(2, 2), 1, ColorTransform{}, clip);
    composite(copied, opaque, Matrix::translation(2, 2), 1, ColorTransform{}, clip, &ink);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(copied.pixel(x, y), blended.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(copied.pixel(1, 1), GREY) << "outside the bitmap";
    EXPECT_EQ(copied.pixel(10, 6), opaque.pixel(8, 4));
}

} // namespace
} // namespace runtime
