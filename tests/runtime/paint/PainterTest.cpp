#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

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

/// The largest difference of a channel between two pictures of the same size.
int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                const int one = static_cast<int>((a.pixel(x, y) >> shift) & 0xFF);
                const int other = static_cast<int>((b.pixel(x, y) >> shift) & 0xFF);
                largest = std::max(largest, std::abs(one - other));
            }
        }
    }
    return largest;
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
    /// A filled rectangle from the origin, not yet on the stage.
    static std::shared_ptr<Sprite> rectangle(std::uint32_t rgb, double width, double height) {
        auto sprite = std::make_shared<Sprite>();
        sprite->graphics().beginFill(rgb);
        sprite->graphics().drawRect(0, 0, width, height);
        return sprite;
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
    /// A veil over the whole stage at half opacity, and a panel in its middle, not yet on the stage.
    static std::pair<std::shared_ptr<Sprite>, std::shared_ptr<Sprite>> veilAndPanel() {
        auto veil = rectangle(0x102030, 400, 200);
        veil->setAlpha(0.5);
        auto panel = rectangle(0xEEDDCC, 160, 80);
        panel->setX(120);
        panel->setY(40);
        return {veil, panel};
    }
    /// The stage as a new painter paints it whole, to compare a painter that keeps what it can with.
    Image paintedAfresh() const {
        Image whole(pixels.width(), pixels.height());
        Painter afresh;
        afresh.paint(*stage, {whole.data(), {whole.width(), whole.height()}, whole.width(), false}, true);
        return whole;
    }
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

TEST_F(PainterTest, ObjectsThatDrawTheSameShareOnePictureAndADrawingChangedIsRedrawn) {
    const auto misses = [&] { return painter.cache().counters().misses; };
    const auto before = misses();
    auto twin = square(RED, 100, 20);
    paint();
    EXPECT_EQ(misses(), before) << "drawn like the left square: its picture is taken";
    EXPECT_EQ(pixels.pixel(110, 30), RED);
    twin->graphics().clear();
    twin->graphics().beginFill(0x00FF00);
    twin->graphics().drawRect(0, 0, 20, 20);
    paint();
    EXPECT_EQ(misses(), before + 1);
    EXPECT_EQ(pixels.pixel(110, 30), 0xFF00FF00u);
    EXPECT_EQ(pixels.pixel(30, 30), RED) << "the left square keeps its own";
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

TEST_F(PainterTest, UnderAnOpaqueBackdropOnlyItsSoftRowsShowWhatLiesBelow) {
    constexpr std::uint32_t GREY = 0x808080;
    // Opaque but for one half-covered row, 101, away from the edge of a band of the backdrop's rows.
    auto backdrop = std::make_shared<Sprite>();
    backdrop->graphics().beginFill(GREY);
    backdrop->graphics().drawRect(0, 0, 400, 101);
    backdrop->graphics().drawRect(0, 101.5, 400, 98.5);
    left->setY(92);
    stage->addChild(backdrop);
    painter.paint(*stage, canvas(), true);
    const std::uint32_t seamOverRed = pixels.pixel(30, 101);
    const std::uint32_t seamOverNothing = pixels.pixel(200, 101);
    EXPECT_GT((seamOverRed >> 16) & 0xFF, (seamOverRed >> 8) & 0xFF) << "the square shows through the seam";
    EXPECT_LT(seamOverNothing & 0xFF, 0x80u) << "so does the background";
    EXPECT_EQ(seamOverNothing >> 24, 0xFFu);
    for (const int y : {0, 92, 100, 102, 111, 199}) {
        EXPECT_EQ(pixels.pixel(30, y), 0xFF000000u | GREY) << "row " << y << " is the backdrop's alone";
    }
}

TEST_F(PainterTest, TheStillBottomPaintedOnceLooksAsIfPaintedWhole) {
    // A backdrop and a faded veil lie still under the two squares; once they have held still, their picture is
    // painted once and copied under what changes. Each frame must match a painter that paints everything afresh.
    const auto backdrop = rectangle(0x336699, 400, 200);
    const auto veil = rectangle(0xFFCC00, 300, 150);
    veil->setX(10);
    veil->setY(10);
    veil->setAlpha(0.4);
    stage->addChildAt(veil, 0);
    stage->addChildAt(backdrop, 0);
    const std::vector<std::pair<const char*, std::function<void()>>> frames = {
        {"the veil comes", [] {}},
        {"a square moves over the still bottom", [&] { left->setX(40); }},
        {"it moves again", [&] { left->setX(60); }},
        {"both move",
         [&] {
             left->setX(80);
             right->setY(120);
         }},
        {"the veil fades further", [&] { veil->setAlpha(0.7); }},
        {"a square moves once the veil holds", [&] { left->setX(100); }},
        {"and again", [&] { left->setX(120); }},
        {"the backdrop moves", [&] { backdrop->setX(-30); }},
        {"a square goes under the veil", [&] { stage->addChildAt(left, 1); }},
        {"it moves there", [&] { left->setX(150); }},
        {"and again", [&] { left->setX(170); }},
    };
    for (const auto& [what, change] : frames) {
        change();
        paint();
        const Image whole = paintedAfresh();
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                ASSERT_EQ(pixels.pixel(x, y), whole.pixel(x, y)) << what << ", at " << x << ", " << y;
            }
        }
    }
    EXPECT_GE(painter.counters().basesPainted, 2u) << "the bottom was folded, and again after it changed";
}

TEST_F(PainterTest, AStillCoverOverWhatMovesIsPaintedOnceAndLooksAsIfPaintedWhole) {
    // A veil and a turned panel hold still over a scene that moves: once they have held still, their picture is
    // painted once and composited over each repaint. Each frame must match a painter that paints everything afresh,
    // but for a level of rounding where the panel's soft edges lie over the veil.
    const auto backdrop = rectangle(0x336699, 400, 200);
    const auto scene = rectangle(0x00AA44, 200, 160);
    const auto [veil, panel] = veilAndPanel();
    panel->setRotation(7);
    stage->addChildAt(backdrop, 0);
    stage->addChildAt(scene, 1);
    stage->addChildAt(veil, 3);
    stage->addChildAt(panel, 4);
    const auto moveScene = [&] { scene->setX(scene->x() < 150 ? scene->x() + 30 : 0); };
    // The square left stays under the cover and is part of it, the square right above it, until they move.
    const std::vector<std::tuple<const char*, std::function<void()>, std::uint64_t>> frames = {
        {"the scene moves under the cover", moveScene, 0},
        {"again", moveScene, 0},
        {"and again, the cover has held still", moveScene, 1},
        {"and again, the cover is kept", moveScene, 1},
        {"the veil fades", [&] { veil->setAlpha(0.3); }, 1},
        {"the scene moves", moveScene, 1},
        {"and again", moveScene, 2},
        {"a square of the cover moves: too small a repaint to pay for a picture", [&] { right->setX(300); }, 2},
        {"the scene moves", moveScene, 2},
        {"and again", moveScene, 3},
        {"and again", moveScene, 3},
        {"a square goes above everything", [&] { stage->addChild(left); }, 3},
        {"the scene moves", moveScene, 3},
        {"and again", moveScene, 4},
    };
    for (const auto& [what, change, covers] : frames) {
        change();
        paint();
        const Image whole = paintedAfresh();
        EXPECT_LE(largestDifference(pixels, whole), 1) << what;
        EXPECT_EQ(painter.counters().coversPainted, covers) << what;
    }
}

TEST_F(PainterTest, TheBaseAndTheCoverAreNeverBothPaintedInOneFrame) {
    // A still backdrop and hill under what moves, a veil and a panel still over it: both pictures become due on the
    // same frame, and each costs up to a whole canvas, so the cover waits for the next.
    const auto backdrop = rectangle(0x336699, 400, 200);
    const auto hill = rectangle(0x88AA44, 400, 60);
    hill->setY(140);
    const auto scene = rectangle(0x00AA44, 300, 160);
    const auto [veil, panel] = veilAndPanel();
    stage->removeChildren();
    for (const auto& item : {backdrop, hill, scene, veil, panel}) {
        stage->addChild(item);
    }
    for (int frame = 0; frame < 8; ++frame) {
        scene->setX(frame % 2 == 0 ? 0 : 40);
        const auto before = painter.counters();
        paint();
        const auto& after = painter.counters();
        EXPECT_FALSE(after.basesPainted > before.basesPainted && after.coversPainted > before.coversPainted)
            << "frame " << frame;
        const Image whole = paintedAfresh();
        EXPECT_LE(largestDifference(pixels, whole), 1) << "frame " << frame;
    }
    EXPECT_EQ(painter.counters().basesPainted, 1u);
    EXPECT_EQ(painter.counters().coversPainted, 1u) << "the cover came a frame later";
}

TEST_F(PainterTest, WhatMovesBehindASmallMaskRepaintsOnlyTheMasksArea) {
    // A window onto a sky that drifts and turns: the sky covers the stage, the window is 40 by 30.
    auto window = std::make_shared<Sprite>();
    auto sky = std::make_shared<Sprite>();
    sky->graphics().beginFill(0x3399FF);
    sky->graphics().drawRect(-50, -50, 500, 300);
    sky->graphics().beginFill(0xFFCC00);
    sky->graphics().drawRect(150, 60, 60, 60);
    window->addChild(sky);
    auto frame = std::make_shared<Sprite>();
    frame->graphics().beginFill(0);
    frame->graphics().drawRect(180.5, 70, 40, 30);
    stage->addChild(frame);
    window->setMask(frame);
    stage->addChild(window);
    paint();
    const PixelClip around{179, 69, 43, 32};
    for (const double turn : {0.0, 7.0, 15.0}) {
        sky->setX(sky->x() + 3.25);
        sky->setRotation(turn);
        const auto painted = paint();
        ASSERT_FALSE(painted.empty());
        for (const auto& rect : painted) {
            EXPECT_TRUE(contains(around, clipOf(rect)))
                << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height << " at a turn of " << turn;
        }
        const Image whole = paintedAfresh();
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                ASSERT_EQ(pixels.pixel(x, y), whole.pixel(x, y)) << "at " << x << ", " << y << ", a turn of " << turn;
            }
        }
    }
    EXPECT_EQ(pixels.pixel(190, 85) >> 24, 0xFFu) << "the sky shows through the window";
    EXPECT_EQ(pixels.pixel(100, 85), 0xFF000000u) << "and nowhere else";
}

TEST(Painter, PaintsIntoACanvasWhoseRowsAreLongerThanItsWidth) {
    const auto stage = Stage::create();
    stage->setSize({40, 20});
    auto square = std::make_shared<Sprite>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 40, 20);
    square->setRotation(3);
    stage->addChild(square);
    constexpr int STRIDE = 48;
    constexpr std::uint32_t PADDING = 0x12345678;
    std::vector<std::uint32_t> rows(STRIDE * 20, PADDING);
    Painter painter;
    painter.paint(*stage, {rows.data(), {40, 20}, STRIDE, true});
    for (int y = 0; y < 20; ++y) {
        for (int x = 40; x < STRIDE; ++x) {
            ASSERT_EQ(rows[static_cast<std::size_t>(y * STRIDE + x)], PADDING) << "past the width of row " << y;
        }
    }
    EXPECT_EQ(rows[10 * STRIDE + 20], RED) << "the middle of row 10";
    EXPECT_EQ(rows[39], 0xFF000000u) << "the top right corner, turned away";
}

// The drawing cache holds as many screens at any size: more bytes for a canvas with more pixels, and for a larger scale
// even where the canvas shows less of the design, as 4:3 does.
TEST(PainterCacheBound, GrowsWithTheCanvasAndWithTheSquareOfTheScale) {
    constexpr std::size_t BYTES = 1 << 20;
    struct Screen {
        platform::Size stage;
        platform::Size canvas;
        double factor;
    };
    const std::vector<Screen> screens{
        {{1365, 768}, {1920, 1080}, 1.0},                           // the reference
        {{1400, 768}, {1400, 768}, 1.0},                            // smaller: never below it
        {{1664, 768}, {2436, 1125}, 2436.0 * 1125 / (1920 * 1080)}, // wider: by its pixels
        {{1024, 768}, {2048, 1536}, (2.0 / Painter::CACHE_SCALE) * (2.0 / Painter::CACHE_SCALE)}, // 4:3: by the scale
    };
    for (const Screen& screen : screens) {
        Painter painter(BYTES);
        const auto stage = Stage::create();
        stage->setSize(screen.stage);
        Image pixels{screen.canvas.width, screen.canvas.height};
        painter.paint(*stage, {pixels.data(), screen.canvas, pixels.width(), false}, true);
        EXPECT_NEAR(double(painter.cache().byteBound()), BYTES * screen.factor, BYTES * 0.01)
            << screen.canvas.width << " x " << screen.canvas.height;
    }
}

} // namespace
} // namespace runtime
