/*
 * Checks how the text forms of animated values and of frame sets are read and evaluated. A track
 * is a list of "frame:value" keys, each with an optional "~easing", or one plain number; a frame
 * set is a list of frames, spans and labels. Both parsers report frames through a callback and
 * refuse bad text with std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "runtime/library/Syntax.hpp"
#include "runtime/library/Track.hpp"

namespace runtime::library {
namespace {

// Supplies inOutSine for keys that name no easing and ignores the frames reported to the callback.
Track parsed(std::string_view text, double cycle = 0) {
    return syntax::track(text, easing::inOutSine, cycle, [](int) {});
}

TEST(Track, ValuesAtFramesFollowTheEasingOfTheKeyTheyArriveAt) {
    // An easing belongs to the stretch that ends at its key. "30:10~linear" rules frames 21 to 30,
    // so frame 25.5 is 4.5 / 9 of the way from 0 to 10, which is 5.
    const Track track = parsed("1:100 12:400~outBack 20:400 21:0~hold 30:10~linear");
    struct Case {
        double frame;
        double expected;
    };
    for (const Case& c : {
             Case{-3, 100},                                    // holds before the first key
             Case{1, 100},                                     //
             Case{6.5, 100 + 300 * easing::outBack(5.5 / 11)}, // fractional frames for speed
             Case{12, 400},                                    //
             Case{16, 400},                                    // a still stretch
             Case{20.9, 400},                                  // hold keeps the start until the key
             Case{21, 0},                                      //
             Case{25.5, 5},                                    // linear
             Case{30, 10},                                     //
             Case{99, 10},                                     // holds after the last key
         }) {
        EXPECT_NEAR(track.valueAt(c.frame), c.expected, 1e-9) << "frame " << c.frame;
    }
    EXPECT_GT(track.valueAt(10), 400) << "outBack overshoots on the way to frame 12";
    EXPECT_TRUE(track.animated);
}

TEST(Track, DefaultEasingPlainNumbersAndCycles) {
    EXPECT_NEAR(parsed("1:0 3:10").valueAt(2), 10 * easing::inOutSine(0.5), 1e-9);
    // The same keys under another default: halfway, inQuad gives 0.5 * 0.5 = 0.25, so 2.5 of 10.
    const Track quad = syntax::track("1:0 3:10", easing::inQuad, 0, [](int) {});
    EXPECT_NEAR(quad.valueAt(2), 2.5, 1e-9);

    // A number without a frame is the same at every frame and does not count as animated.
    const Track plain = parsed("-42.5");
    EXPECT_FALSE(plain.animated);
    EXPECT_EQ(plain.valueAt(1000), -42.5);

    // With a cycle of 24, frame 31 reads as frame 7. The first stretch rises by 1 a frame from 0
    // at frame 1, which gives 6; frame 247.5 reads as 7.5 and gives 6.5.
    const Track cycled = parsed("1:0 13:12~linear 24:1~linear", 24);
    EXPECT_NEAR(cycled.valueAt(25), cycled.valueAt(1), 1e-9) << "frame 25 is frame 1 again";
    EXPECT_NEAR(cycled.valueAt(31), 6, 1e-9);
    EXPECT_NEAR(cycled.valueAt(24 * 10 + 7.5), 6.5, 1e-9);
}

TEST(Track, MalformedTracksAreRefused) {
    // In order: a repeated frame, frames going back, frame zero, a fractional frame, a value that
    // is no number, a key without its frame, an unknown easing, a bare word, and an easing left
    // empty.
    for (const char* text : {"1:0 1:5", "5:0 2:1", "0:3", "1.5:3", "1:x", "1:0 4", "1:0~wobble", "abc", "1:0 2:3~"}) {
        EXPECT_THROW(parsed(text), std::invalid_argument) << text;
    }
}

TEST(Track, FrameSetsOfSpansAndLabels) {
    const std::vector<FrameLabel> labels = {{1, "idle"}, {10, "run"}, {20, "jump"}};
    int last = 0;
    // "run" spans from its own frame 10 to the one before the next label, 19, so 20 is outside.
    // "40-" has no end.
    const FrameSet set = syntax::frameSet("3-5 9 run 40-", labels, [&](int f) { last = std::max(last, f); });
    for (int frame : {3, 5, 9, 10, 19, 40, 1000}) {
        EXPECT_TRUE(set.contains(frame)) << frame;
    }
    for (int frame : {1, 2, 6, 8, 20, 39}) {
        EXPECT_FALSE(set.contains(frame)) << frame;
    }
    // The open span reports its start, since it has no last frame to report.
    EXPECT_EQ(last, 40);
    EXPECT_TRUE(syntax::frameSet("jump", labels, [](int) {}).contains(500)) << "the last label runs to the end";
    EXPECT_THROW(syntax::frameSet("walk", labels, [](int) {}), std::invalid_argument);
    EXPECT_THROW(syntax::frameSet("5-3", labels, [](int) {}), std::invalid_argument);
}

} // namespace
} // namespace runtime::library
