/*
 * Builds shapes from paths and paints, then checks their bounds and sampled pixels of their
 * rasters. Bounds are in shape units, while a raster is scaled and carries the offset of its first
 * pixel from the shape's origin.
 */
#include <gtest/gtest.h>

#include "runtime/raster/VectorShape.hpp"

namespace runtime {
namespace {

TEST(VectorShape, BoundsIncludeStrokes) {
    struct Case {
        const char* what;
        VectorShape shape;
        Rect expected;
    };
    // A stroke lies half on each side of the path, so width 4 adds 2 to the radius of 10. For two
    // parts the bounds are the union: x from 0 to 25, and y from the ellipse's -2 to the
    // rectangle's 5, a height of 7.
    const Case cases[] = {
        {"filled rect", VectorShape().add(Path().rect({10, 20, 30, 40}), SolidFill{0xFF0000}), {10, 20, 30, 40}},
        {"stroked circle", VectorShape().add(Path().circle({0, 0}, 10), std::nullopt, Stroke{4}), {-12, -12, 24, 24}},
        {"two parts",
         VectorShape().add(Path().rect({0, 0, 5, 5}), SolidFill{}).add(Path().ellipse({20, 0}, 5, 2), SolidFill{}),
         {0, -2, 25, 7}},
        {"no paint", VectorShape().add(Path().rect({0, 0, 5, 5}), std::nullopt), {}},
    };
    for (const Case& c : cases) {
        const Rect b = c.shape.bounds();
        EXPECT_NEAR(b.x, c.expected.x, 0.05) << c.what;
        EXPECT_NEAR(b.y, c.expected.y, 0.05) << c.what;
        EXPECT_NEAR(b.width, c.expected.width, 0.05) << c.what;
        EXPECT_NEAR(b.height, c.expected.height, 0.05) << c.what;
    }
}

TEST(VectorShape, RasterisesFillsStrokesAndGradientsAtScale) {
    VectorShape shape;
    shape.add(Path().roundedRect({-10, -10, 20, 20}, 5), SolidFill{0x00FF00, 0.5}, Stroke{2, 0x0000FF});
    const RasterDrawing r = shape.rasterise(2);
    // The edge at -10 gains 1 for half the stroke, and -11 at scale 2 is -22; the same on the far
    // side makes 44 pixels.
    EXPECT_EQ(r.offset, (Point{-22, -22}));
    EXPECT_EQ(r.image.width(), 44);
    // An opacity of 0.5 rounds to 128, or 0x80, and premultiplying brings green down to the same
    // value.
    EXPECT_EQ(r.image.pixel(22, 22), 0x80008000u) << "half-transparent green at the origin";
    EXPECT_EQ(r.image.pixel(22, 1), 0xFF0000FFu) << "the stroke on the top edge";
    EXPECT_EQ(r.image.pixel(1, 1), 0u) << "the rounded corner is empty";
    EXPECT_DOUBLE_EQ(r.alphaAt({0, 0}), 128 / 255.0);

    VectorShape ramp;
    ramp.add(Path().rect({0, 0, 100, 1}), LinearGradient{{0, 0}, {100, 0}, {{0, 0xFF0000}, {1, 0x0000FF}}});
    // Binding a reference to a member of the temporary keeps the whole drawing alive until the end
    // of the test.
    const Image& g = ramp.rasterise(1).image;
    const auto red = [&g](int x) { return static_cast<int>((g.pixel(x, 0) >> 16) & 0xFF); };
    const auto blue = [&g](int x) { return static_cast<int>(g.pixel(x, 0) & 0xFF); };
    EXPECT_NEAR(red(0), 255, 2);
    EXPECT_NEAR(blue(0), 0, 2);
    EXPECT_NEAR(red(50), 127, 3);
    EXPECT_NEAR(blue(99), 255, 2);

    VectorShape spot;
    // White throughout, with opacity falling from 1 at the centre to 0 at radius 10, so at 8 about
    // 0.2 is left.
    spot.add(Path().circle({0, 0}, 10), RadialGradient{{0, 0}, 10, {{0, 0xFFFFFF}, {1, 0xFFFFFF, 0}}});
    const RasterDrawing s = spot.rasterise(1);
    EXPECT_GT(s.alphaAt({0, 0}), 0.9);
    EXPECT_LT(s.alphaAt({8, 0}), 0.3);
}

} // namespace
} // namespace runtime
