#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>

#include "client/minigames/mission/MissionFixture.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/PngFile.hpp"

namespace client {
namespace {

struct MissionRenderTest : MissionTest, ::testing::WithParamInterface<const char*> {};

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
        EXPECT_LE(disc.bottom(), DESIGN_HEIGHT) << number;
        for (const auto& other : discs) {
            const double dx = (disc.x + disc.width / 2) - (other.x + other.width / 2);
            const double dy = (disc.y + disc.height / 2) - (other.y + other.height / 2);
            EXPECT_GE(std::hypot(dx, dy), (disc.width + other.width) / 2) << "circle " << number << " overlaps";
        }
        EXPECT_FALSE(disc.intersects(player.find("target_counter")->getBounds(&runtime.stage())))
            << "circle " << number << " covers the counter";
        discs.push_back(disc);
    }
    renderScreens(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CircleCounts, MissionRenderTest, ::testing::Values("mission_3", "mission_1", "mission_5"));

} // namespace
} // namespace client
