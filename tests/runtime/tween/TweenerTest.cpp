/*
 * Checks how Tweener moves properties on its two clocks, and when it calls back. Tweens reach
 * their properties through getters and setters, here bound to a small map of named values, so the
 * tests read results straight from that map. `advanceTime` takes an absolute time in milliseconds
 * while `advanceFrame` counts one frame per call. Completed tweens add a name to a log, whose
 * order shows which finished first and which never did.
 */
#include "runtime/tween/Tweener.hpp"

#include <gmock/gmock.h>

#include <map>

namespace runtime {
namespace {

using testing::ElementsAre;

// An object with a few properties, and a log of what the tweens told.
struct Thing {
    std::map<std::string, double> values{{"x", 0}, {"y", 0}, {"colour", 0}};

    // The getter and setter hold `this`, so a Thing must neither move nor die while a tween on it
    // can still run. The name is copied and may be a temporary.
    TweenProperty to(const std::string& name, double target, bool colour = false) {
        return {name, [this, name] { return values[name]; }, [this, name](double v) { values[name] = v; }, target,
                colour};
    }
    double operator[](const std::string& name) { return values[name]; }
};

struct TweenerTest : testing::Test {
    Tweener tweener;
    Thing thing;
    Thing other;
    std::vector<std::string> log;

    // A linear tween makes expected values plain fractions of the way, and its name in the log
    // shows that it completed.
    TweenOptions linear(double seconds, const std::string& name = "done") {
        return {.time = seconds, .transition = easing::linear, .onComplete = [this, name] { log.push_back(name); }};
    }
};

// A null `transition` in a case means that the options keep their default ease, which nears its
// target as 1 - 2^(-10t): about 82.3 at a quarter of the time and 96.9 at half.
TEST_F(TweenerTest, ValuesAlongTheWayForLinearAndTheDefaultEase) {
    struct Case {
        Easing transition;
        std::vector<double> expected; // at 0, 250, 500, 999 and 1000 ms
    };
    for (const Case& test : {
             Case{easing::linear, {0, 25, 50, 99.9, 100}},
             Case{nullptr, {0, 100 * (1 - std::pow(2, -2.5)), 100 * (1 - std::pow(2, -5)), 99.9, 100}},
         }) {
        // Starting at 10 seconds shows that progress is measured from when the tween was added,
        // not from zero.
        Tweener fresh(10'000);
        Thing moved;
        TweenOptions options{.time = 1};
        if (test.transition) {
            options.transition = test.transition;
        }
        fresh.addTween(&moved, {moved.to("x", 100)}, options);
        std::vector<double> values;
        for (const double at : {0, 250, 500, 999, 1000}) {
            fresh.advanceTime(10'000 + at);
            values.push_back(moved["x"]);
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], test.expected[i], 0.1) << i;
        }
        // The default curve gives only about 99.902 at its end, which the tolerance above would
        // accept, so the exact target is checked apart.
        EXPECT_EQ(values.back(), 100) << "exactly the target at the end";
        EXPECT_FALSE(fresh.isTweening(&moved));
    }
}

TEST_F(TweenerTest, CallbacksComeInOrderAndTheEndValueIsSetBeforeCompletion) {
    // Even a tween of no duration changes nothing when added. The next update then does everything
    // at once: the start callback still sees 0, while update and completion see 7.
    tweener.addTween(&thing, {thing.to("x", 7)},
                     {.time = 0,
                      .onStart = [&] { log.push_back("start " + std::to_string(int(thing["x"]))); },
                      .onUpdate = [&] { log.push_back("update " + std::to_string(int(thing["x"]))); },
                      .onComplete = [&] { log.push_back("complete " + std::to_string(int(thing["x"]))); }});
    EXPECT_EQ(thing["x"], 0) << "waits for the next update";
    EXPECT_EQ(tweener.count(), 1);
    tweener.advanceTime(0);
    EXPECT_THAT(log, ElementsAre("start 0", "update 7", "complete 7"));
    EXPECT_EQ(tweener.count(), 0);
}

TEST_F(TweenerTest, FramesAndSecondsAreSeparateClocksAndDelaysCountInEach) {
    // Two frames of delay, then four of movement at 25 each: the third frame is the first to show
    // a change.
    tweener.addTween(&thing, {thing.to("x", 100)},
                     {.time = 4, .delay = 2, .useFrames = true, .transition = easing::linear});
    TweenOptions timed = linear(1);
    // The delay ends at 500 ms, so 1000 is halfway through the one-second tween and 1500 its end.
    timed.delay = 0.5;
    tweener.addTween(&thing, {thing.to("y", 100)}, timed);

    std::vector<double> xs;
    for (int frame = 1; frame <= 6; ++frame) {
        tweener.advanceFrame();
        xs.push_back(thing["x"]);
    }
    EXPECT_THAT(xs, ElementsAre(0, 0, 25, 50, 75, 100));
    EXPECT_EQ(thing["y"], 0) << "frames do not move a time tween";

    tweener.advanceTime(400);
    EXPECT_EQ(thing["y"], 0) << "still in its delay";
    tweener.advanceTime(1000);
    EXPECT_EQ(thing["y"], 50);
    tweener.advanceTime(1500);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(TweenerTest, ANewTweenTakesOverOnlyTheSamePropertyOfTheSameTarget) {
    // Two properties in one tween, so that it can lose "x" and still carry on with "y".
    tweener.addTween(&thing, {thing.to("x", 100), thing.to("y", 100)}, linear(1, "both"));
    tweener.addTween(&other, {other.to("x", 100)}, linear(1, "other"));
    tweener.addTween(&thing, {thing.to("colour", 0xFF)}, linear(1, "lost"));
    tweener.advanceTime(500);

    // Starts from 50, where the older tween had brought "x", and has 150 to go. Half its second
    // later it is at -25.
    tweener.addTween(&thing, {thing.to("x", -100)}, linear(1, "x"));
    // Takes the only property of the tween named "lost", which is dropped and never logs
    // completion. Left are the older one with "y", the one on `other` and the two new ones.
    tweener.addTween(&thing, {thing.to("colour", 0)}, linear(0.5, "colour"));
    EXPECT_EQ(tweener.count(), 4) << "the tween that lost its only property is dropped";
    tweener.advanceTime(1000);
    EXPECT_EQ(thing["y"], 100);
    EXPECT_EQ(thing["x"], 50 - 150 * 0.5) << "from where the older tween had brought it";
    EXPECT_EQ(other["x"], 100);
    EXPECT_THAT(log, ElementsAre("both", "other", "colour"));
}

TEST_F(TweenerTest, RemovedTweensStopWithoutCompleting) {
    tweener.addTween(&thing, {thing.to("x", 100), thing.to("y", 100)}, linear(1, "thing"));
    tweener.addTween(&other, {other.to("x", 100)}, linear(1, "other"));
    tweener.advanceTime(250);

    // The result tells whether anything was removed, so the same call again gives false. "y"
    // belongs to the same tween and goes on.
    EXPECT_TRUE(tweener.removeTweens(&thing, {"x"}));
    EXPECT_FALSE(tweener.removeTweens(&thing, {"x"})) << "no longer moved";
    tweener.advanceTime(500);
    EXPECT_EQ(thing["x"], 25);
    EXPECT_EQ(thing["y"], 50);

    // Without names, every tween of the target goes.
    EXPECT_TRUE(tweener.removeTweens(&thing));
    EXPECT_FALSE(tweener.isTweening(&thing));
    EXPECT_TRUE(tweener.isTweening(&other));
    tweener.removeAll();
    tweener.advanceTime(2000);
    EXPECT_EQ(tweener.count(), 0);
    EXPECT_THAT(log, testing::IsEmpty());
    // Removal leaves a value where the last update put it and does not jump to the target.
    EXPECT_EQ(other["x"], 50);
}

TEST_F(TweenerTest, APausedTweenResumesWhereItWas) {
    tweener.addTween(&thing, {thing.to("x", 100)}, linear(1, "thing"));
    tweener.addTween(&other, {other.to("x", 100)}, linear(1, "other"));
    TweenOptions frames = linear(4, "frames");
    frames.useFrames = true;
    tweener.addTween(&other, {other.to("y", 100)}, frames);
    tweener.advanceTime(250);
    tweener.advanceFrame();

    // "x" stops a quarter of the way. `other` is not paused and completes during the long step,
    // which puts it first in the log.
    tweener.pauseTweens(&thing);
    tweener.advanceTime(5000);
    EXPECT_EQ(thing["x"], 25);
    EXPECT_TRUE(tweener.isTweening(&thing)) << "paused is still tweening";
    tweener.resumeTweens(&thing);
    // 250 ms have passed since the resume at 5000, which with the 250 before the pause makes half
    // the tween.
    tweener.advanceTime(5250);
    EXPECT_EQ(thing["x"], 50) << "the time spent paused does not count";

    // Stops both clocks: the two frames and the time that pass before the resume must not count.
    tweener.pauseAll();
    tweener.advanceTime(9000);
    tweener.advanceFrame();
    tweener.advanceFrame();
    EXPECT_EQ(thing["x"], 50);
    EXPECT_EQ(other["y"], 25);
    tweener.resumeAll();
    tweener.advanceTime(9500);
    // The second frame that counts of four, so "y" reaches 50 and its tween never completes.
    tweener.advanceFrame();
    EXPECT_EQ(thing["x"], 100);
    EXPECT_EQ(other["y"], 50);
    EXPECT_THAT(log, ElementsAre("other", "thing"));
}

TEST_F(TweenerTest, ColoursMoveChannelByChannel) {
    struct Case {
        double from;
        double to;
        Easing transition;
        double at; // ms of a one-second tween
        double expected;
    };
    for (const Case& test : {
             // Halfway, red and blue are both 127.5 and round to 0x80. Moving the colour as one
             // number would give 0x7F807F, with a green that neither end has.
             Case{0xFF0000, 0x0000FF, easing::linear, 500, 0x800080},
             Case{0x102030, 0x102030, easing::linear, 500, 0x102030},
             Case{0x000000, 0xFFFFFF, easing::linear, 250, 0x404040},
             Case{0x00FF00, 0xFF00FF, easing::outBack, 700, 0xFF00FF}, // overshoots: no channel spills over
         }) {
        SCOPED_TRACE(test.expected);
        Tweener fresh;
        Thing moved;
        moved.values["colour"] = test.from;
        // The `true` marks the property as a colour. In the last case the ease runs past both
        // ends, so each channel must be held between 0 and 0xFF or it would carry into its
        // neighbour.
        fresh.addTween(&moved, {moved.to("colour", test.to, true)}, {.time = 1, .transition = test.transition});
        fresh.advanceTime(test.at);
        EXPECT_EQ(moved["colour"], test.expected) << std::hex << static_cast<int>(moved["colour"]);
    }
}

TEST_F(TweenerTest, ACallbackMayStartOrRemoveTweensOfItsOwnTarget) {
    // There and back: the completion starts the way back on the same property.
    TweenOptions there = linear(1, "there");
    there.onComplete = [&] {
        log.push_back("there");
        // Runs inside `advanceTime`, so the list of tweens grows while it is being worked through.
        // "x" is already at its target of 100 here, and that is where the way back starts.
        tweener.addTween(&thing, {thing.to("x", 0)}, linear(1, "back"));
    };
    tweener.addTween(&thing, {thing.to("x", 100)}, there);
    // An update that removes every tween of its target, its own too.
    TweenOptions stopper = linear(1, "stopper");
    stopper.onUpdate = [&] {
        // True at 500 ms. The call removes the running tween itself and the one on "y", which was
        // added later and so has not moved yet in this update.
        if (other["x"] >= 50) {
            tweener.removeTweens(&other);
        }
    };
    tweener.addTween(&other, {other.to("x", 100)}, stopper);
    tweener.addTween(&other, {other.to("y", 100)}, linear(1, "other y"));

    tweener.advanceTime(500);
    tweener.advanceTime(1000);
    EXPECT_EQ(thing["x"], 100);
    EXPECT_TRUE(tweener.isTweening(&thing));
    tweener.advanceTime(1500);
    EXPECT_EQ(thing["x"], 50);
    tweener.advanceTime(2000);
    EXPECT_EQ(thing["x"], 0);
    EXPECT_EQ(other["x"], 50);
    EXPECT_EQ(other["y"], 0) << "removed by the update of the tween before it";
    EXPECT_THAT(log, ElementsAre("there", "back"));
    EXPECT_EQ(tweener.count(), 0);
}

TEST_F(TweenerTest, ATweenWhoseOwnerIsGoneDoesNothing) {
    // Sets the flag when destroyed, so the test can tell the moment the last reference goes.
    struct Owner {
        bool* destroyed;
        ~Owner() { *destroyed = true; }
    };
    bool destroyed = false;
    auto owner = std::make_shared<Owner>(&destroyed);
    TweenOptions owned = linear(1, "owned");
    // The tween must hold its owner only weakly, or resetting `owner` below would not end it.
    owned.owner = owner;
    tweener.addTween(&thing, {thing.to("x", 100)}, owned);
    // Its update lets go of the last reference: the owner must outlive the callback all the same.
    TweenOptions letsGo = linear(1, "lets go");
    auto shortLived = std::make_shared<Owner>(&destroyed);
    letsGo.owner = shortLived;
    // The test gives up its reference during the callback, so the tweener has to hold one of its
    // own until the call returns.
    letsGo.onUpdate = [&] {
        shortLived.reset();
        EXPECT_FALSE(destroyed) << "freed during its own callback";
    };
    tweener.addTween(&other, {other.to("x", 100)}, letsGo);

    tweener.advanceTime(500);
    EXPECT_TRUE(destroyed) << "once the callback returned";
    // Cleared for the other owner, which uses the same flag.
    destroyed = false;
    owner.reset();
    // Both owners are gone, and their tweens stop counting at once, before any further update.
    EXPECT_EQ(tweener.count(), 0);
    EXPECT_FALSE(tweener.isTweening(&thing));
    tweener.advanceTime(1000);
    // Both values stay where the update at 500 ms left them, and neither completion is logged.
    EXPECT_EQ(thing["x"], 50);
    EXPECT_EQ(other["x"], 50);
    EXPECT_THAT(log, testing::IsEmpty());
}

} // namespace
} // namespace runtime

namespace runtime {
namespace {

TEST_F(TweenerTest, RoundedSkippingAndOverwrittenTweens) {
    TweenOptions rounded = linear(1);
    rounded.rounded = true;
    // One update is skipped after each one applied. 130 ms gives 1.3, rounded to 1; 260 is
    // skipped; 390 gives 3.9, rounded to 4; 520 is skipped.
    rounded.skipUpdates = 1;
    rounded.onOverwrite = [this] { log.push_back("overwritten"); };
    tweener.addTween(&thing, {thing.to("x", 10), thing.to("y", 10)}, rounded);
    std::vector<double> xs;
    for (const double at : {130, 260, 390, 520}) {
        tweener.advanceTime(at);
        xs.push_back(thing["x"]);
    }
    EXPECT_EQ(xs, (std::vector<double>{1, 1, 4, 4})) << "whole numbers, every other update";
    // Takes over "x" alone. The overwrite callback comes at once, inside `addTween`, though the
    // older tween still has "y" and completes later.
    tweener.addTween(&thing, {thing.to("x", 0)}, linear(1, "newer"));
    EXPECT_THAT(log, ElementsAre("overwritten"));
    // Both end in this step, and the older one logs its completion first.
    tweener.advanceTime(2000);
    EXPECT_DOUBLE_EQ(thing["y"], 10) << "the older tween keeps the property it still has";
    EXPECT_THAT(log, ElementsAre("overwritten", "done", "newer"));
}

} // namespace
} // namespace runtime
