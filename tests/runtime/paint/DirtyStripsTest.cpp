/*
 * Checks how changed rectangles are gathered by strips of rows: clipped to the canvas, cut where
 * strips meet, and merged where their columns overlap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/paint/DirtyStrips.hpp"

namespace runtime {
namespace {

// The regions are compared in order, so a case lists them strip by strip from the top.
struct Case {
    const char* what;
    std::vector<PixelClip> added;
    std::vector<PixelClip> regions;
};

// Strips of 10 rows over a canvas of 100 x 40.
const Case CASES[] = {
    {"across two strips, only its own rows", {{5, 8, 10, 4}}, {{5, 8, 10, 2}, {5, 10, 10, 2}}},
    {"apart in one strip", {{0, 0, 10, 5}, {50, 2, 10, 5}}, {{0, 0, 10, 5}, {50, 2, 10, 5}}},
    {"overlapping columns join, rows and all", {{0, 0, 10, 3}, {5, 6, 10, 2}}, {{0, 0, 15, 8}}},
    {"a late one joins two that did not meet", {{0, 0, 10, 2}, {20, 0, 10, 2}, {8, 4, 14, 2}}, {{0, 0, 30, 6}}},
    {"columns that only touch stay apart", {{0, 0, 10, 2}, {10, 0, 10, 2}}, {{0, 0, 10, 2}, {10, 0, 10, 2}}},
    {"a tall one and a short one beside it",
     {{0, 0, 20, 40}, {15, 25, 20, 15}},
     {{0, 0, 20, 10}, {0, 10, 20, 10}, {0, 20, 35, 10}, {0, 30, 35, 10}}},
    {"clipped to the canvas", {{-5, 35, 10, 20}, {200, 0, 5, 5}}, {{0, 35, 5, 5}}},
};

TEST(DirtyStrips, KeepsEachStripsStretchesApartUnlessTheirColumnsMeet) {
    for (const Case& c : CASES) {
        DirtyStrips dirty(10, PixelClip::of(100, 40));
        for (const auto& region : c.added) {
            dirty.add(region);
        }
        EXPECT_EQ(dirty.regions(), c.regions) << c.what;
    }
}

TEST(DirtyStrips, TooManyStretchesInAStripBecomeOne) {
    DirtyStrips dirty(10, PixelClip::of(100, 40));
    // Runs one past the limit, which is what forces the merge.
    for (int i = 0; i <= DirtyStrips::MOST_STRETCHES; ++i) {
        // Each is 2 wide and starts 5 after the last, so no columns meet. The rows cycle through
        // 0, 1 and 2, hence the height of 3.
        dirty.add({i * 5, i % 3, 2, 1});
    }
    EXPECT_EQ(dirty.regions(), (std::vector<PixelClip>{{0, 0, DirtyStrips::MOST_STRETCHES * 5 + 2, 3}}));
}

TEST(DirtyStrips, JoinsTheSameColumnsOfStripsThatMeet) {
    DirtyStrips dirty(10, PixelClip::of(100, 40));
    dirty.add({0, 0, 20, 40});
    dirty.add({15, 25, 20, 15});
    dirty.add({60, 5, 10, 3});
    // The second rectangle widens the lower two strips to columns 0 to 35, so they cannot join the
    // upper two, which end at 20.
    EXPECT_EQ(dirty.joined(), (std::vector<PixelClip>{{0, 0, 20, 20}, {60, 5, 10, 3}, {0, 20, 35, 20}}));
}

} // namespace
} // namespace runtime
