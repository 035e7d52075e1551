/*
 * Runs fades, slides and keyed animations on a sprite in simulated time and checks both its
 * properties and the order of the callbacks. Callbacks append a word to one shared list, so a
 * wrong order, a repeat or an unwanted call shows in a single comparison. Time moves only when a
 * test runs it, in milliseconds or in frames at 30 a second.
 */
#include <gtest/gtest.h>

#include "PlimeFixture.hpp"
#include "plime/display/fx/CFXAlpha.hpp"
#include "plime/display/fx/CFXEvent.hpp"
#include "plime/display/fx/CFXSlide.hpp"
#include "plime/display/fx/CTweenerAnimator.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/display/Sprite.hpp"
#include "support/Stepping.hpp"

namespace plime {
namespace {

struct EffectsTest : PlimeTest {
    // Waits are tied to this run's stage before any effect starts. The run is a member, so it is
    // already built here.
    EffectsTest() { CWaiter::setScope(run.runtime.stageShared()); }

    /// Runs `frames` frames at 30 a second.
    void frames(int count) { run.runFor(count * 1000.0 / 30); }

    headless::Stepping run;
    std::shared_ptr<runtime::Sprite> clip = std::make_shared<runtime::Sprite>();
    std::vector<std::string> calls;
};

TEST_F(EffectsTest, FadeWaitsItsPauseThenEndsWithEventThenCallback) {
    clip->setAlpha(0.3);
    // Goes from 1 to 0 over one second after a pause of 500 ms. At 490 ms nothing has moved, at
    // 1000 ms half the fade is done, and at 1600 ms it is over.
    auto fade = CFXAlpha::start(clip, CFXAlphaObject{1, 0, 500}, 1, [this] { calls.push_back("callback"); });
    fade->addEventListener(CFXEvent::FX_COMPLETE, *clip, [this](runtime::Event&) { calls.push_back("event"); });
    // The effect must live on without the caller's pointer until it has finished.
    fade.reset();
    // The start value replaces the sprite's 0.3 at once, before the pause is over.
    EXPECT_DOUBLE_EQ(clip->alpha(), 1);
    run.runFor(490);
    EXPECT_DOUBLE_EQ(clip->alpha(), 1);
    run.runFor(510);
    EXPECT_NEAR(clip->alpha(), 0.5, 0.05);
    run.runFor(600);
    EXPECT_DOUBLE_EQ(clip->alpha(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"event", "callback"}));
}

TEST_F(EffectsTest, StoppedOrTargetlessEffectsCallNothing) {
    auto slide = CFXSlide::start(clip, CFXSlideObject{0, 100, 0, 50}, 1, [this] { calls.push_back("callback"); });
    slide->addEventListener(CFXEvent::FX_STOPPED, *clip, [this](runtime::Event&) { calls.push_back("stopped"); });
    run.runFor(100);
    // Stopping leaves the sprite where it is, partway between 0 and 100, and sends the stopped
    // event in place of the completion callback.
    slide->stopFX();
    const double x = clip->x();
    run.runFor(2000);
    EXPECT_DOUBLE_EQ(clip->x(), x);
    EXPECT_GT(x, 0);
    CFXAlpha::start(nullptr, CFXAlphaObject{}, 1, [this] { calls.push_back("never"); });
    run.runFor(1100);
    EXPECT_EQ(calls, (std::vector<std::string>{"stopped"}));
}

TEST_F(EffectsTest, KeysTweenOnTheirFramesAndTheFinalCallbackComesOneLater) {
    clip->setY(10);
    CTweenerAnimator animator(clip);
    // A key is a frame, a value and perhaps a callback. The value goes from 100 to 200 over ten
    // frames and then holds until frame 20, where the callback is due.
    animator.addKeys("x", {{0, 100}, {10, 200}, {20, 200, [this] { calls.push_back("f"); }}});
    // Without a key at frame 0 the tween starts from the present value: from 10 to 50 over ten
    // frames is 30 at frame 5.
    animator.addKeys("y", {{10, 50}});
    animator.addKeys("nothing", {{30, 1, [this] { calls.push_back("never"); }}});
    animator.addKeys("Zoom", {{0, 1}, {15, 1.5, [this] { calls.push_back("zoomed"); }}});
    animator.process([this] { calls.push_back("done"); });
    // Keys at frame 0 apply inside process, before any frame has run.
    EXPECT_DOUBLE_EQ(clip->x(), 100);
    frames(5);
    EXPECT_NEAR(clip->x(), 150, 1);
    EXPECT_NEAR(clip->y(), 30, 1);
    frames(5);
    EXPECT_DOUBLE_EQ(clip->x(), 200);
    EXPECT_DOUBLE_EQ(clip->y(), 50);
    frames(5);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(clip->scaleY(), 1.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"zoomed"}));
    frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"zoomed", "f"}));
    frames(10);
    EXPECT_EQ(calls.size(), 2U) << "the unknown property's frame 30 still holds the end";
    // The last key lies on frame 30, so the final callback comes on frame 31.
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"zoomed", "f", "done"}));
}

TEST_F(EffectsTest, CenterZoomGrowsAboutTheCentre) {
    // A box of 100 by 40 centred on (200, 100). At scale 1 its corner is at (150, 80); at scale 2
    // it measures 200 by 80, and the corner moves to (100, 60).
    CTweenerAnimator animator(clip, 100, 40, runtime::Point{200, 100});
    animator.addKeys("centerZoom", {{0, 1}, {6, 2}});
    animator.process();
    EXPECT_DOUBLE_EQ(clip->x(), 150);
    EXPECT_DOUBLE_EQ(clip->y(), 80);
    frames(6);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 2);
    EXPECT_DOUBLE_EQ(clip->x(), 100);
    EXPECT_DOUBLE_EQ(clip->y(), 60);
}

TEST_F(EffectsTest, ErrorInAKeyCallbackIsLoggedAndHandedOn) {
    std::string handed;
    CTweenerAnimator::setFctError([&handed](const std::exception& error) { handed = error.what(); });
    CTweenerAnimator animator(clip);
    animator.addKeys("x", {{2, 5, [] { throw std::runtime_error("broken key"); }}});
    animator.process();
    // The key is due on frame 2. The exception must not come out of this call, only reach the
    // handler.
    frames(3);
    EXPECT_EQ(handed, "broken key");
}

} // namespace
} // namespace plime
