/*
 * Exercises MovieClip playback against a fake timeline whose frames, labels, scripts and child
 * ranges are set directly by each test. A test fills the timeline first, calls make() to build and
 * start a clip on it, and then moves the clip with ticks() or jumps. As the clip moves, it calls
 * back into the timeline to lay out children and run scripts, and those scripts write to a shared
 * log that shows what ran and in which order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"

namespace runtime {
namespace {

/// Frames, labels, scripts and children present on ranges of frames, with x following the frame.
class FakeTimeline final : public Timeline {
public:
    using Script = std::function<void(MovieClip&)>;
    // Both ends belong to the range.
    struct Range {
        int from;
        int to;
    };

    int frames = 10;
    std::vector<FrameLabel> labelList;
    // Keyed by frame number, counted from 1; one frame can hold several scripts, run in the order
    // they were added.
    std::map<int, std::vector<Script>> scripts;
    // The index is the child's depth, and make() creates one child for each entry.
    std::vector<Range> presence;

    int totalFrames() const override { return frames; }
    const std::vector<FrameLabel>& labels() const override { return labelList; }
    // The frame can be fractional, so the end is tested against to + 1: a child on frames 3 to 4
    // is still present at 4.5 and gone at 5. The clip needs a timeline child for each entry, and x
    // is animated even while the child is absent.
    void layOut(MovieClip& clip, double frame) const override {
        for (std::size_t depth = 0; depth < presence.size(); ++depth) {
            const bool present = frame >= presence[depth].from && frame < presence[depth].to + 1;
            clip.setTimelineChildPresent(depth, present);
            clip.timelineChild(depth)->animate(Animated::X, frame);
        }
    }
    bool hasScripts(int frame) const override { return scripts.contains(frame); }
    // at() throws for a frame without an entry, so this relies on hasScripts() having been asked
    // first.
    void runScripts(MovieClip& clip, int frame) const override {
        for (const auto& script : scripts.at(frame)) {
            script(clip);
        }
    }
};

struct Clips : ::testing::Test {
    std::shared_ptr<FakeTimeline> timeline = std::make_shared<FakeTimeline>();
    std::vector<std::string> log;

    // Call it after the timeline is filled in, since the children are made from presence here.
    // Starting comes last, once every child has its depth; the script of frame 1 has run by the
    // time the clip is returned.
    std::shared_ptr<MovieClip> make() {
        auto clip = std::make_shared<MovieClip>(timeline);
        for (std::size_t i = 0; i < timeline->presence.size(); ++i) {
            auto child = std::make_shared<MovieClip>();
            child->setName("child" + std::to_string(i));
            clip->addTimelineChild(child);
        }
        clip->start();
        return clip;
    }
    // Logs the frame the clip reports while the script runs, not the frame it was registered for,
    // so a script run at the wrong moment shows in the log.
    void note(int frame, std::string text) {
        timeline->scripts[frame].push_back(
            [this, text](MovieClip& clip) { log.push_back(text + "@" + std::to_string(clip.currentFrame())); });
    }
    static void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            MovieClip::advanceAll();
        }
    }
};

TEST_F(Clips, PlaysLoopsAndRunsEachFrameScriptOnce) {
    note(1, "one");
    note(3, "three");
    auto clip = make();
    EXPECT_EQ(log, (std::vector<std::string>{"one@1"})) << "frame 1's script has run by the time it is handed over";
    ticks(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    // From frame 3, seven ticks reach frame 10 and the eighth wraps to 1, where the script runs
    // again.
    ticks(8);
    EXPECT_EQ(clip->currentFrame(), 1) << "wraps from the last frame to the first";
    EXPECT_EQ(log, (std::vector<std::string>{"one@1", "three@3", "one@1"}));
}

TEST_F(Clips, JumpsRunTheTargetScriptAndClampAndLabelsResolve) {
    timeline->labelList = {{1, "idle"}, {5, "run"}};
    note(5, "run");
    note(10, "last");
    auto clip = make();
    clip->gotoAndStop("run");
    EXPECT_EQ(log, (std::vector<std::string>{"run@5"}));
    clip->gotoAndStop(5);
    EXPECT_EQ(log.size(), 1u) << "a jump to the current frame runs nothing";
    clip->gotoAndPlay(99);
    EXPECT_EQ(clip->currentFrame(), 10) << "a frame past the end means the last one";
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop(7);
    // The label set at frame 5 holds until another one starts, so frame 7 is under "run", but no
    // label begins on frame 7 itself.
    EXPECT_EQ(clip->currentLabel(), "run");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    // The failed jump must leave the clip as it was, still stopped on frame 7, as the ticks below
    // confirm.
    EXPECT_THROW(clip->gotoAndStop("fly"), std::invalid_argument);
    ticks(3);
    EXPECT_EQ(clip->currentFrame(), 7) << "stopped";
}

TEST_F(Clips, AStopScriptHoldsEvenWhenSpeedSkipsItsFrame) {
    timeline->scripts[4].push_back([](MovieClip& clip) { clip.stop(); });
    auto clip = make();
    // The position goes from 1 to 3.5, shown as frame 3; the next tick would reach 6 and skip over
    // frame 4.
    clip->setSpeed(2.5);
    ticks(1);
    EXPECT_EQ(clip->currentFrame(), 3);
    ticks(1);
    EXPECT_EQ(clip->currentFrame(), 4) << "2.5 frames a tick pass over frame 4, whose stop still holds";
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Clips, AScriptThatJumpsCutsTheRestOfTheTick) {
    timeline->scripts[2].push_back([](MovieClip& clip) { clip.gotoAndPlay(8); });
    note(3, "three");
    auto clip = make();
    // One tick would go from 1 through 2 to 3, but the script on frame 2 jumps away before frame 3
    // is handled.
    clip->setSpeed(2);
    ticks(1);
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_TRUE(log.empty()) << "frame 3 was passed before the jump took the clip elsewhere";
}

TEST_F(Clips, ChildrenComeAndGoInDepthOrderAndRestartWhenBack) {
    // Depths 0 and 2 are there on all ten frames; depth 1 only on frames 3 and 4.
    timeline->presence = {{1, 10}, {3, 4}, {1, 10}};
    auto clip = make();
    auto added = std::make_shared<MovieClip>();
    clip->addChild(added);
    // Two present timeline children and the one added by code.
    EXPECT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->getChildByName("child1"), nullptr) << "absent children are not found";
    ticks(2);
    ASSERT_EQ(clip->numChildren(), 4);
    EXPECT_EQ(clip->getChildAt(1)->name(), "child1") << "between its timeline neighbours";
    EXPECT_EQ(clip->getChildAt(3), added) << "what code added stays on top";

    // Keeps the child at hand while it is off the clip, so the later check can tell the same
    // instance from a new one.
    auto middle = std::static_pointer_cast<MovieClip>(clip->getChildAt(1));
    ticks(2);
    EXPECT_EQ(clip->getChildByName("child1"), nullptr);
    EXPECT_TRUE(middle->isDormant());
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->getChildByName("child1"), middle) << "the same instance comes back";
    EXPECT_DOUBLE_EQ(middle->x(), 3);
    // Once code sets x, the timeline no longer drives it: laying out frame 4 would otherwise make
    // it 4.
    middle->setX(500);
    clip->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(middle->x(), 500) << "code's value wins over the timeline's";
}

TEST_F(Clips, AClipDestroyedByAnotherClipsScriptIsSkipped) {
    auto victimTimeline = std::make_shared<FakeTimeline>();
    auto victim = std::make_shared<MovieClip>(victimTimeline);
    victim->start();
    // Runs in the first tick, in the middle of advanceAll(), so the loop has to cope with a clip
    // that disappears while it is at work. The two ticks after it run with the victim gone.
    timeline->scripts[2].push_back([&victim](MovieClip&) { victim.reset(); });
    auto killer = make();
    ticks(3);
    EXPECT_EQ(killer->currentFrame(), 4);
    EXPECT_EQ(victim, nullptr);
}

} // namespace
} // namespace runtime
