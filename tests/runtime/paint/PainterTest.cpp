#include <gtest/gtest.h>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/paint/Painter.hpp"

namespace runtime {
namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

PixelClip clipOf(const platform::PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

bool contains(const PixelClip& outer, const PixelClip& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// A stage of 400 by 200 units painted on a canvas of the same size, with two squares of 20 far apart.
struct PainterTest : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create();
    Image pixels{400, 200};
    Painter painter;
    std::shared_ptr<Sprite> left = square(RED, 20, 20);
    std::shared_ptr<Sprite> right = square(BLUE, 340, 150);

    PainterTest() {
        stage->setSize({400, 200});
        painter.paint(*stage, canvas(), true);
    }
    std::shared_ptr<Sprite> square(std::uint32_t argb, double x, double y) {
        auto sprite = std::make_shared<Sprite>();
        sprite->graphics().beginFill(argb & 0xFFFFFF);
        sprite->graphics().drawRect(0, 0, 20, 20);
        sprite->setX(x);
        sprite->setY(y);
        stage->addChild(sprite);
        return sprite;
    }
    platform::Canvas canvas() { return {pixels.data(), {pixels.width(), pixels.height()}, pixels.width(), false}; }
    std::vector<platform::PixelRect> paint() { return painter.paint(*stage, canvas()); }
};

TEST_F(PainterTest, AFrameWhereNothingChangedPaintsNothing) {
    EXPECT_TRUE(paint().empty());
    left->setX(left->x());
    EXPECT_TRUE(paint().empty()) << "a property set to what it was changes nothing";
}

TEST_F(PainterTest, MovingOneSmallObjectRepaintsOnlyAroundItsOldAndNewPlaces) {
    left->setX(60);
    const auto painted = paint();
    ASSERT_FALSE(painted.empty());
    // The old place starts at 20 and the new one ends at 80; a pixel of smoothing either side is allowed.
    const PixelClip around{18, 18, 64, 24};
    long long area = 0;
    for (const auto& rect : painted) {
        EXPECT_TRUE(contains(around, clipOf(rect)))
            << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        area += static_cast<long long>(rect.width) * rect.height;
    }
    EXPECT_LT(area, 64 * 24);
    EXPECT_EQ(pixels.pixel(30, 30), 0xFF000000u) << "the old place shows the background";
    EXPECT_EQ(pixels.pixel(70, 30), RED);
    EXPECT_EQ(pixels.pixel(350, 160), BLUE) << "the other square is untouched";
}

TEST_F(PainterTest, TwoObjectsMovingApartRepaintTwoSmallRegionsNotOneLargeOne) {
    left->setX(25);
    right->setX(335);
    long long area = 0;
    for (const auto& rect : paint()) {
        area += static_cast<long long>(rect.width) * rect.height;
    }
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 2 * 30 * 24) << "the space between them is not repainted";
}

TEST_F(PainterTest, AChangeOfOrderRepaintsWhereTheyOverlap) {
    right->setX(30);
    right->setY(30);
    paint();
    EXPECT_EQ(pixels.pixel(35, 35), BLUE) << "the later child is on top";
    stage->swapChildren(left.get(), right.get());
    const auto painted = paint();
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(pixels.pixel(35, 35), RED);
}

} // namespace
} // namespace runtime
