#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>

#include "client/minigames/mission/MissionFixture.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/PngFile.hpp"

namespace client {
namespace {

constexpr double DESIGN_WIDTH = 1400;
constexpr int HEIGHT = 768;
// The narrowest screen shows x 188 to 1212 of the design; the widest, 19.5:9, shows 132 more on each side.
constexpr double NARROW_LEFT = 188;
constexpr double NARROW_RIGHT = 1212;
constexpr int WIDE_WIDTH = 1664;

struct MissionRenderTest : MissionTest, ::testing::WithParamInterface<const char*> {
    void render(const std::string& name, double left, int width) {
        const auto folder = std::filesystem::path(::testing::TempDir()) / "mission_renders";
        std::filesystem::create_directories(folder);
        const auto file = folder / (std::string(GetParam()) + "_" + name + ".png");
        headless::writePng(
            runtime.painter().render(runtime.stage(), runtime::Matrix::translation(-left, 0), width, HEIGHT),
            file.string());
        std::cout << "rendered " << file.string() << "\n";
    }
};

// A game in play, a good and a wrong circle held: every circle lies whole within the narrowest screen, clear of the
// others and of the counter.
TEST_P(MissionRenderTest, TheCirclesFitTheNarrowestScreenApart) {
    play(GetParam());
    reachCircles();
    ASSERT_TRUE(holdWhen(true));
    ASSERT_TRUE(holdWhen(false));
    runFor(300);
    // The discs, as their plain backgrounds draw them; the glow and the badges may reach further.
    std::vector<runtime::Rect> discs;
    for (int number = 1; number <= circles(); ++number) {
        const runtime::Rect disc = zone(number)->child("fond")->getBounds(&runtime.stage());
        EXPECT_GE(disc.x, NARROW_LEFT) << number;
        EXPECT_LE(disc.right(), NARROW_RIGHT) << number;
        EXPECT_GE(disc.y, 0) << number;
        EXPECT_LE(disc.bottom(), HEIGHT) << number;
        for (const auto& other : discs) {
            const double dx = (disc.x + disc.width / 2) - (other.x + other.width / 2);
            const double dy = (disc.y + disc.height / 2) - (other.y + other.height / 2);
            EXPECT_GE(std::hypot(dx, dy), (disc.width + other.width) / 2) << "circle " << number << " overlaps";
        }
        EXPECT_FALSE(disc.intersects(player.find("target_counter")->getBounds(&runtime.stage())))
            << "circle " << number << " covers the counter";
        discs.push_back(disc);
    }
    render("4x3", NARROW_LEFT, static_cast<int>(NARROW_RIGHT - NARROW_LEFT));
    render("19.5x9", -(WIDE_WIDTH - DESIGN_WIDTH) / 2, WIDE_WIDTH);
}

INSTANTIATE_TEST_SUITE_P(CircleCounts, MissionRenderTest, ::testing::Values("mission_3", "mission_1", "mission_5"));

} // namespace
} // namespace client
