/*
 * Has a DrawingCache rasterise drawings ahead of need on a warming thread and checks that they end
 * up in the cache as if drawn on request. A call to warm returns a shared future; the finished
 * bitmap becomes an entry when a later call on the cache takes it in, and is then counted as
 * warmed and not as a miss. Until then its size counts against the bound. The tests wait on the
 * future, or accept either order, so their results do not hang on the thread's speed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/raster/DrawingCache.hpp"
#include "runtime/raster/SvgSheet.hpp"

namespace runtime {
namespace {

// Squares of side 10 units: 400 bytes at scale 1.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<g id="a"><rect width="10" height="10" fill="currentColor"/></g>
<g id="b"><rect width="10" height="10" fill="#F00"/></g>
<g id="c"><rect width="10" height="10"/></g>
</svg>)svg";

// Warming is handed the sheet as a shared pointer, so it is made as one here; several requests
// below pass a plain reference instead.
std::shared_ptr<const SvgSheet> sheet() {
    return std::make_shared<const SvgSheet>(kSheet, "warm.svg");
}

TEST(DrawingWarming, AWarmedDrawingIsTakenInAsTheOneDrawnOnTheSpot) {
    const auto squares = sheet();
    // Both orders matter: with the wait the bitmap is finished, and without it the request may
    // find it still under way. Either way it must return that very bitmap rather than draw a
    // second.
    for (const bool waitFirst : {true, false}) {
        DrawingCache cache(1 << 20, 1.5);
        const auto warming = cache.warm(squares, "a", 1.6, 0x00FF00);
        if (waitFirst) {
            warming.wait();
        }
        const auto entry = cache.drawing(*squares, "a", 1.6, 0x00FF00);
        EXPECT_EQ(entry.drawing, warming.get()) << "drawn once, waiting first: " << waitFirst;
        EXPECT_DOUBLE_EQ(entry.scale, cache.stepScale(1.6));
        EXPECT_EQ(cache.counters().warmed, 1u);
        EXPECT_EQ(cache.counters().misses, 0u);
        // Taking the drawing in also ends its warming, so it is not counted in both places.
        EXPECT_EQ(cache.warming(), 0u);
        // The reference is drawn directly at the step, 1.5 * 2^(1/4) or about 1.784, since that is
        // the scale warming uses and not the 1.6 asked for.
        const RasterDrawing here = squares->rasterise("a", cache.stepScale(1.6), 0x00FF00);
        ASSERT_EQ(entry.drawing->image.width(), here.image.width());
        EXPECT_EQ(entry.drawing->image.pixel(3, 3), here.image.pixel(3, 3));
        EXPECT_EQ(entry.drawing->offset, here.offset);
        EXPECT_EQ(entry.drawing->ink.count(), InkBands(here.image).count()) << "its ink comes with it";
    }
}

TEST(DrawingWarming, WarmsWhatIsNeitherKeptNorUnderWayOnce) {
    const auto squares = sheet();
    DrawingCache cache(1 << 20);
    const auto kept = cache.drawing(*squares, "b", 1);
    const auto already = cache.warm(squares, "b", 0.95);
    // The step for 0.95 is 1, which is kept, so the future delivers the existing bitmap and no
    // work starts.
    EXPECT_EQ(already.get(), kept.drawing) << "within the kept step";
    EXPECT_EQ(cache.warming(), 0u);
    const auto once = cache.warm(squares, "c", 1);
    // The thread may or may not have finished by now, so the check holds for both cases: the same
    // bitmap comes back.
    EXPECT_EQ(cache.warm(squares, "c", 1).get(), once.get()) << "under way, or taken in once done";
    EXPECT_EQ(cache.drawing(*squares, "c", 1).drawing, once.get());
    EXPECT_EQ(cache.counters().warmed, 1u);
    EXPECT_EQ(cache.counters().misses, 1u) << "only b, drawn on the spot";
    // The future still holds a drawing, an empty one, so a caller can use the result without
    // testing for null.
    EXPECT_EQ(cache.warm(squares, "c", 0).get()->image.width(), 0) << "no scale, nothing to do";
}

TEST(DrawingWarming, TakenInDrawingsKeepToTheBound) {
    const auto squares = sheet();
    // Room for two squares at scale 1.
    DrawingCache cache(800);
    for (const char* id : {"a", "b", "c"}) {
        // Waiting here makes sure the rasterising is over, so the counters below do not depend on
        // timing.
        cache.warm(squares, id, 1).wait();
    }
    cache.drawing(*squares, "c", 1);
    // The count covers what was taken in, not what stayed: three squares of 400 bytes came in, and
    // two fit in 800.
    EXPECT_EQ(cache.counters().warmed, 3u);
    EXPECT_LE(cache.counters().bytes, 800u);
    EXPECT_EQ(cache.counters().entries, 2u);
}

TEST(DrawingWarming, WhatIsUnderWayCountsAgainstTheBound) {
    const auto squares = sheet();
    DrawingCache cache(800);
    // Two squares fill the bound, a being the older one.
    cache.drawing(*squares, "a", 1);
    cache.drawing(*squares, "b", 1);
    const auto c = cache.warm(squares, "c", 1);
    EXPECT_EQ(cache.counters().evictions, 1u) << "room is made as it starts, not once it is done";
    EXPECT_EQ(cache.counters().entries, 1u);
    // One kept square of 400 bytes and one under way of 400 make up the 800.
    EXPECT_LE(cache.counters().bytes + cache.warmingBytes(), 800u);
    EXPECT_EQ(cache.drawing(*squares, "b", 1).drawing->image.width(), 10) << "the least recent went";
    // Still the two misses of the first requests, which shows that b was kept and a was the one to
    // go.
    EXPECT_EQ(cache.counters().misses, 2u);

    const auto tooLarge = cache.warm(squares, "c", 4);
    // A square at scale 4 needs 6400 bytes, more than the whole bound, so no work is started and
    // the future is ready at once.
    ASSERT_EQ(tooLarge.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(tooLarge.get()->image.empty()) << "left to be drawn when shown";
    c.wait();
    // This request takes in the finished c, which moves its bytes from under way to kept.
    cache.drawing(*squares, "c", 1);
    EXPECT_EQ(cache.warmingBytes(), 0u);
    EXPECT_EQ(cache.counters().warmed, 1u);
}

TEST(DrawingWarming, ANewBaseScaleDropsWhatWasWarmedForTheOld) {
    const auto squares = sheet();
    DrawingCache cache(1 << 20, 1);
    // Finished, but no request has taken it in yet, so it is still held apart from the entries
    // when the base changes.
    cache.warm(squares, "a", 1).wait();
    cache.setBaseScale(2);
    EXPECT_EQ(cache.warming(), 0u);
    // A width of 20 shows a fresh drawing at scale 2; the bitmap warmed at 1 would be 10 wide.
    EXPECT_EQ(cache.drawing(*squares, "a", 2).drawing->image.width(), 20);
    EXPECT_EQ(cache.counters().warmed, 0u);
}

TEST(DrawingWarming, AnUprightDrawingHeldStillBetweenStepsComesAtItsExactScale) {
    struct Case {
        const char* what;
        bool upright;
        std::vector<double> scales;
        bool exact;
    };
    // The requests here share the step of 1. An exact bitmap is worth its work when the scale
    // repeats from one frame to the next, the drawing is upright and the scale is not a step
    // already; each of the other rows breaks one of these conditions.
    const std::vector<Case> cases = {
        {"held still, upright", true, {0.9, 0.9}, true},
        {"held still, turned", false, {0.9, 0.9}, false},
        {"zooming within its step", true, {0.9, 0.91, 0.92, 0.93, 0.94}, false},
        {"at its step", true, {1, 1}, false},
    };
    const auto squares = sheet();
    for (const Case& c : cases) {
        DrawingCache cache(1 << 20);
        DrawingCache::Entry entry;
        // One call is one frame: the upright flag is set before the request that depends on it,
        // and the frame is closed afterwards.
        const auto ask = [&](double scale) {
            cache.showUpright(c.upright);
            entry = cache.drawing(squares, "b", scale);
            cache.nextFrame();
        };
        for (const double scale : c.scales) {
            ask(scale);
            EXPECT_DOUBLE_EQ(entry.scale, cache.stepScale(scale)) << c.what << ": the step stands in meanwhile";
        }
        EXPECT_EQ(cache.warming(), c.exact ? 1u : 0u) << c.what << ": rasterised at its scale once still";
        EXPECT_EQ(cache.counters().misses, 1u) << c.what << ": the step drawn once";
        if (c.exact) {
            const double last = c.scales.back();
            // The warming thread has nothing else to do; the step's bitmap is shown until it is done.
            for (int frame = 0; frame < 1'000'000 && entry.scale != last; ++frame) {
                ask(last);
            }
            // Compared without tolerance, as the scale must be the requested one and not a rounded
            // step.
            EXPECT_EQ(entry.scale, last) << c.what;
            EXPECT_EQ(cache.counters().warmed, 1u) << c.what;
            const RasterDrawing here = squares->rasterise("b", last);
            EXPECT_EQ(entry.drawing->image.width(), here.image.width()) << c.what;
            EXPECT_EQ(entry.drawing->image.pixel(4, 4), here.image.pixel(4, 4)) << c.what;
        }
    }
}

} // namespace
} // namespace runtime
