/*
 * Asks a DrawingCache for small drawings from an SVG sheet and checks, through its counters and
 * the identity of the returned bitmaps, what was drawn, reused or evicted. A requested scale is
 * turned into a step, and the sheet, drawing id, colour and step together pick an entry. The cache
 * is told of frame ends through nextFrame, and the tests depend on where that call stands, since
 * zooming, holding still and making room are judged across frames. Pins keep an entry from
 * eviction, and forget drops the entries of one sheet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "runtime/raster/DrawingCache.hpp"
#include "runtime/raster/SvgSheet.hpp"

namespace runtime {
namespace {

// Square drawings of side 10 units: 400 bytes at scale 1.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<g id="a"><rect width="10" height="10" fill="currentColor"/></g>
<g id="b"><rect width="10" height="10"/></g>
<g id="c"><rect width="10" height="10"/></g>
</svg>)svg";

// Steps lie a factor of 2^(1/4), about 1.189, apart, counted from the base of 1.5. A request of
// 1.6 is above the base, so it rounds up to 1.784, and 0.75 is exactly four steps below.
TEST(DrawingCache, ScalesRoundUpToQuarterOctavesFromTheBase) {
    const DrawingCache cache(1 << 20, 1.5);
    EXPECT_DOUBLE_EQ(cache.stepScale(1.5), 1.5) << "the natural size is exact";
    // A relative excess of 1e-9 counts as rounding noise; without that slack a computed natural
    // size could land a whole step too high.
    EXPECT_DOUBLE_EQ(cache.stepScale(1.5 * (1 + 1e-9)), 1.5);
    EXPECT_DOUBLE_EQ(cache.stepScale(3), 3);
    EXPECT_DOUBLE_EQ(cache.stepScale(0.75), 0.75);
    EXPECT_NEAR(cache.stepScale(1.6), 1.5 * std::pow(2, 0.25), 1e-9);
    EXPECT_NEAR(cache.stepScale(1.5 * std::pow(2, 0.25) + 0.01), 1.5 * std::sqrt(2), 1e-9);
    // Over the whole range a step is no smaller than the request and less than one step larger.
    for (double s = 0.1; s < 8; s *= 1.07) {
        EXPECT_GE(cache.stepScale(s), s - 1e-9);
        EXPECT_LT(cache.stepScale(s), s * std::pow(2, 0.25) + 1e-9);
    }
}

TEST(DrawingCache, HitsWithinAStepAndMissesAcrossKeys) {
    const SvgSheet sheet(kSheet, "cache.svg");
    DrawingCache cache(1 << 20);
    const auto first = cache.drawing(sheet, "a", 1);
    // The returned bitmaps are compared by address below, so equality means the same bitmap was
    // reused, not one that looks alike.
    EXPECT_EQ(first.drawing->image.width(), 10);
    EXPECT_EQ(cache.drawing(sheet, "a", 0.95).drawing, first.drawing) << "a zoom inside the step";
    EXPECT_EQ(cache.drawing(sheet, "a", 1.05).drawing, first.drawing) << "a little above it, enlarged from it";
    EXPECT_EQ(cache.counters().hits, 2u);
    EXPECT_NE(cache.drawing(sheet, "a", 1.1).drawing, first.drawing) << "the next step";
    EXPECT_NE(cache.drawing(sheet, "a", 1, 0xFF0000).drawing, first.drawing) << "another colour";
    EXPECT_NE(cache.drawing(sheet, "b", 1).drawing, first.drawing);
    // Same text and same name, yet a separate key: sheets are told apart as objects, not by
    // content.
    const SvgSheet same(kSheet, "cache.svg");
    EXPECT_NE(cache.drawing(same, "a", 1).drawing, first.drawing) << "another sheet";
    EXPECT_TRUE(cache.drawing(sheet, "a", 0).drawing->image.empty());
    // The five are a at 1, a at 1.19, a in another colour, b, and a from the second sheet. The
    // request at scale 0 gives an empty drawing and counts neither as a miss nor as an entry.
    EXPECT_EQ(cache.counters().misses, 5u);
    EXPECT_EQ(cache.counters().entries, 5u);
    // At 1.19 the side of 11.9 units takes 12 pixels, so that entry is 12 * 12 * 4 = 576 bytes
    // beside four of 400.
    EXPECT_EQ(cache.counters().bytes, 4 * 400u + 12 * 12 * 4u) << "the step above 1.1 is 1.19";

    // Text and shapes are not enlarged: a field a little above its step is drawn sharp from the next.
    const auto square = [](double at) { return RasterDrawing{Image(int(10 * at), int(10 * at)), {0, 0}}; };
    // The callback receives the scale to draw at. At 1.05 get moves on to the step of 1.189, where
    // drawing above reused the bitmap of scale 1.
    EXPECT_DOUBLE_EQ(cache.get(7, "text", std::nullopt, 1.05, square).scale, std::pow(2, 0.25));
}

TEST(DrawingCache, AZoomIsShownFromLargerStepsUntilItHoldsStill) {
    const SvgSheet sheet(kSheet, "cache.svg");
    DrawingCache cache(1 << 20);
    // Starting a new frame before the request makes each call one frame of a zoom, which lets the
    // cache compare its scale with that of the frame before.
    const auto frame = [&](double scale) {
        cache.nextFrame();
        return cache.drawing(sheet, "a", scale);
    };
    // The step of 2^(-7/4) is 0.2973, less than one percent under 0.3, so it is accepted instead
    // of the next one up.
    EXPECT_DOUBLE_EQ(frame(0.3).scale, std::pow(2, -7 / 4.0)) << "a first sight at its step, a hair below";
    // The step for 0.4 is 2^(-5/4); four steps further is 2^(-1/4), or 0.841, which then also
    // serves the frame at 0.6 without drawing.
    EXPECT_DOUBLE_EQ(frame(0.4).scale, std::pow(2, -1 / 4.0)) << "growing: an octave ahead";
    EXPECT_DOUBLE_EQ(frame(0.6).scale, std::pow(2, -1 / 4.0)) << "shown from the step kept ahead";
    EXPECT_DOUBLE_EQ(frame(1).scale, 1) << "ahead no further than the natural size";
    EXPECT_DOUBLE_EQ(frame(1.1).scale, 1) << "an overshoot, from the natural size a little enlarged";
    EXPECT_DOUBLE_EQ(frame(1.15).scale, 1) << "still moving within the step above";
    EXPECT_DOUBLE_EQ(frame(1).scale, 1);
    EXPECT_EQ(cache.counters().misses, 3u);
    EXPECT_EQ(cache.counters().standIns, 3u);

    EXPECT_DOUBLE_EQ(frame(0.6).scale, std::pow(2, -1 / 4.0)) << "shrinking, from the nearest larger step";
    EXPECT_DOUBLE_EQ(frame(0.6).scale, std::pow(2, -3 / 4.0)) << "held still, at its own step";
    // From 0.6 to 0.1 is ten steps, from 2^(-3/4) to 2^(-13/4), so no larger bitmap stands in.
    EXPECT_DOUBLE_EQ(frame(0.1).scale, std::pow(2, -13 / 4.0))
        << "a jump farther than a zoom moves in a frame is exact";
    // The step for 0.25 is 2^(-2), which was not drawn; the nearest larger one kept is 0.297 from
    // the first frame.
    EXPECT_DOUBLE_EQ(frame(0.25).scale, std::pow(2, -7 / 4.0)) << "five steps in a frame are still a zoom";
    frame(1.1);
    EXPECT_DOUBLE_EQ(frame(1.1).scale, std::pow(2, 1 / 4.0)) << "an overshoot that holds still, at its own step";
    EXPECT_EQ(cache.counters().misses, 6u);
}

TEST(DrawingCache, EvictsTheLeastRecentlyUsedToStayUnderTheBound) {
    const SvgSheet sheet(kSheet, "cache.svg");
    // Room for exactly two squares at scale 1, so a third has to push one out.
    DrawingCache cache(2 * 400);
    const auto a = cache.drawing(sheet, "a", 1);
    cache.drawing(sheet, "b", 1);
    cache.drawing(sheet, "a", 1); // a is now the most recent
    cache.drawing(sheet, "c", 1); // so b goes
    EXPECT_EQ(cache.counters().evictions, 1u);
    EXPECT_EQ(cache.counters().bytes, 800u);
    EXPECT_EQ(cache.drawing(sheet, "a", 1).drawing, a.drawing);
    const auto misses = cache.counters().misses;
    cache.drawing(sheet, "b", 1);
    EXPECT_EQ(cache.counters().misses, misses + 1);
    // The returned pointer shares ownership of the bitmap, so it stays valid whatever the cache
    // drops.
    EXPECT_EQ(a.drawing->image.width(), 10) << "a caller keeps what it holds";

    // One entry larger than the whole bound is still kept, alone.
    cache.drawing(sheet, "c", 4);
    EXPECT_EQ(cache.counters().entries, 1u);
    // At scale 4 the square takes 6400 bytes against a bound of 800. Refusing it would mean
    // drawing it anew on each request.
    EXPECT_EQ(cache.counters().bytes, 40 * 40 * 4u);
}

TEST(DrawingCache, APinnedDrawingOutlastsWhatIsDrawnAfterItUntilThePinGoes) {
    const SvgSheet sheet(kSheet, "cache.svg");
    // Held by pointer so that the cache can be destroyed before the pin at the end.
    auto cache = std::make_unique<DrawingCache>(2 * 400);
    // The pin is taken before the drawing exists; it names a key, not a bitmap.
    auto pin = cache->pin(sheet.serial(), "a", 1);
    const auto a = cache->drawing(sheet, "a", 1).drawing;
    for (const char* id : {"b", "c", "b", "c"}) {
        cache->nextFrame();
        cache->drawing(sheet, id, 1);
    }
    EXPECT_EQ(cache->drawing(sheet, "a", 1).drawing, a) << "the least recent, but pinned";
    // With a holding 400 of the 800 bytes, one place is left for b and c in turn: four misses,
    // plus the first for a.
    EXPECT_EQ(cache->counters().misses, 5u) << "b and c evicted each other instead";

    pin.reset();
    for (const char* id : {"b", "c"}) {
        cache->nextFrame();
        cache->drawing(sheet, id, 1);
    }
    cache->drawing(sheet, "a", 1);
    // Drawing b pushes out c, as a was used later; drawing c then pushes out a; asking for a again
    // is the third new miss, 5 + 3 = 8.
    EXPECT_EQ(cache->counters().misses, 8u) << "let go, it was evicted as any other";

    pin = cache->pin(sheet.serial(), "a", 1);
    cache.reset();
    pin.reset(); // held past the cache: nothing to do
}

TEST(DrawingCache, AFrameThatNeedsMoreThanTheBoundKeepsWhatItAskedForUntilItIsDone) {
    const SvgSheet sheet(kSheet, "cache.svg");
    DrawingCache cache(2 * 400);
    const auto frame = [&] {
        for (const char* id : {"a", "b", "c"}) {
            cache.drawing(sheet, id, 1);
        }
        cache.nextFrame();
    };
    // Two frames run before the misses are noted, so that the cache has seen what a whole frame
    // asks for.
    frame();
    frame();
    const auto misses = cache.counters().misses;
    frame();
    EXPECT_EQ(cache.counters().misses, misses) << "each frame draws all three again from the cache";
    EXPECT_EQ(cache.counters().bytes, 3 * 400u) << "above the bound while a frame needs it";

    // These frames ask for a alone, so b and c lose the claim that kept them above the bound.
    for (int i = 0; i < 2; ++i) {
        cache.drawing(sheet, "a", 1);
        cache.nextFrame();
    }
    cache.drawing(sheet, "a", 2);
    EXPECT_LE(cache.counters().bytes, 2 * 400u + 1600u) << "what later frames no longer ask for goes";
    // A square at scale 2 takes 1600 bytes, by itself twice the bound, so there is room for
    // nothing beside it.
    EXPECT_EQ(cache.counters().entries, 1u);
}

TEST(DrawingCache, ForgetsOneSourceAndKeepsTheOthers) {
    const SvgSheet gone(kSheet, "gone.svg");
    const SvgSheet kept(kSheet, "kept.svg");
    DrawingCache cache(1 << 20);
    cache.drawing(gone, "a", 1);
    cache.drawing(gone, "b", 2);
    const auto a = cache.drawing(kept, "a", 1);
    // The serial covers the whole sheet, so both of its entries go, though they differ in id and
    // scale.
    cache.forget(gone.serial());
    EXPECT_EQ(cache.counters().entries, 1u);
    EXPECT_EQ(cache.counters().bytes, 400u);
    EXPECT_EQ(cache.counters().evictions, 0u) << "forgetting is not eviction";
    EXPECT_EQ(cache.drawing(kept, "a", 1).drawing, a.drawing);
}

} // namespace
} // namespace runtime
