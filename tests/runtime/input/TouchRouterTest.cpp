/*
 * Feeds raw finger phases to a TouchRouter and checks which display objects receive touch events,
 * and in which order. The router finds the target on the stage from the position, and the
 * listeners log each event as the object's name and the event type. The stage is built directly,
 * without a running loop, so every touch is handled at once and can be checked on the next line.
 * Further tests cover button states, dragging, ending all fingers and reporting targets that have
 * left the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/input/TouchRouter.hpp"

namespace runtime {
namespace {

using Phase = platform::TouchInput::Phase;

// The y position stays 0, so a square covers x to x + size across and 0 to size down. The fill
// matters, since touches land on drawn ink.
std::shared_ptr<Sprite> square(std::string name, double x, double size = 100) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(std::move(name));
    sprite->graphics().beginFill(0xFF0000);
    sprite->graphics().drawRect(0, 0, size, size);
    sprite->setX(x);
    return sprite;
}

struct Touches : ::testing::Test {
    std::shared_ptr<Stage> stage = Stage::create();
    std::vector<int> lost;
    // Declared after stage and lost, because members are built in order: the router takes the
    // stage here, and its callback writes to lost.
    TouchRouter router{stage, [this](int id) { lost.push_back(id); }};
    std::vector<std::string> heard;
    std::shared_ptr<Object> spy = std::make_shared<Object>();

    // The lambda keeps a reference to the object, so the object must outlive its listeners. The
    // name is read when the event arrives, not when listening starts.
    void listen(DisplayObject& object, std::initializer_list<const char*> types) {
        for (const char* type : types) {
            object.addEventListener(
                type, *spy, [this, &object](Event& event) { heard.push_back(object.name() + "." + event.type()); });
        }
    }
    void touch(Phase phase, double x, double y, int id = 1) { router.handle({phase, id, x, y}); }
};

TEST_F(Touches, TheTopmostInkTakesTheTouchAndTapsNeedTheSameTarget) {
    // Covers 0 to 300, while front covers 50 to 150 and lies above it because it is added later. A
    // touch at 60 therefore hits both, and one at 250 only hits back.
    auto back = square("back", 0, 300);
    auto front = square("front", 50);
    stage->addChild(back);
    stage->addChild(front);
    listen(*back, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
    listen(*front, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
    touch(Phase::Begin, 60, 10);
    touch(Phase::End, 60, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"front.touchBegin", "front.touchEnd", "front.touchTap"}));

    heard.clear();
    touch(Phase::Begin, 60, 10);
    // The lift goes to whatever is under the finger at that moment; since that is not where the
    // touch began, neither object gets a tap.
    touch(Phase::End, 250, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"front.touchBegin", "back.touchEnd"})) << "no tap across targets";

    heard.clear();
    front->setTouchable(false);
    touch(Phase::Begin, 60, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"back.touchBegin"})) << "an untouchable object lets touches through";
}

TEST_F(Touches, PartsOfAClipTouchAsTheClipAndEventsBubble) {
    auto clip = std::make_shared<MovieClip>();
    clip->setName("clip");
    auto part = std::make_shared<Shape>();
    // Black is still ink: colour 0 does not mean an empty fill.
    part->graphics().beginFill(0);
    part->graphics().drawCircle(0, 0, 50);
    clip->addChild(part);
    clip->setX(200);
    clip->setY(200);
    stage->addChild(clip);
    // The event lives only while it is being delivered, so after the touch this pointer may be
    // compared with null but not followed.
    TouchEvent* seen = nullptr;
    clip->addEventListener(TouchEvent::TOUCH_BEGIN, *spy, [&](Event& event) {
        seen = dynamic_cast<TouchEvent*>(&event);
        EXPECT_EQ(event.target(), clip.get());
        EXPECT_DOUBLE_EQ(seen->stageX(), 230);
    });
    stage->setName("stage");
    listen(*stage, {TouchEvent::TOUCH_BEGIN});
    // 30 to the right of the circle's centre at 200, well within its radius of 50. The part is
    // hit, but the clip is the target.
    touch(Phase::Begin, 230, 200);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage.touchBegin"})) << "bubbled to the stage";
    heard.clear();
    touch(Phase::End, 230, 200);
    // 49 across and 49 down from the centre is about 69 away, beyond the radius of 50 though
    // inside the square around the circle.
    touch(Phase::Begin, 249, 249);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage.touchBegin"})) << "outside the circle's ink: the stage itself";
}

TEST_F(Touches, RollOverAndOutFollowTheFingerAndEndIsSentWhereItLifts) {
    auto left = square("left", 0);
    auto right = square("right", 200);
    stage->addChild(left);
    stage->addChild(right);
    for (auto* object : {left.get(), right.get()}) {
        listen(*object, {TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_ROLL_OUT, TouchEvent::TOUCH_END});
    }
    touch(Phase::Begin, 10, 10);
    touch(Phase::Move, 20, 10);
    // Leaving left is reported before entering right. The earlier move from 10 to 20 stays on left
    // and must not roll over it a second time.
    touch(Phase::Move, 210, 10);
    // The end goes to right, although the finger first went down on left.
    touch(Phase::End, 210, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"left.touchRollOver", "left.touchRollOut", "right.touchRollOver",
                                               "right.touchEnd"}));
}

TEST_F(Touches, ButtonsShowTheirStateAndDeactivationEndsEveryFinger) {
    auto up = square("up", 0);
    auto down = square("down", 0);
    // The second state may be null; the button then works with up and down alone.
    auto button = SimpleButton::create(up, nullptr, down);
    button->setName("button");
    stage->addChild(button);
    listen(*button, {TouchEvent::TOUCH_END});
    touch(Phase::Begin, 50, 50, 7);
    EXPECT_EQ(button->getChildAt(0), down);
    touch(Phase::Move, 500, 50, 7);
    EXPECT_EQ(button->getChildAt(0), up) << "dragged off, it springs back";
    // The same finger comes back without lifting, and the button is pressed again.
    touch(Phase::Move, 50, 50, 7);
    EXPECT_EQ(button->getChildAt(0), down);
    // Finger 7 is still down, so the end event heard below comes from this call and not from a
    // lift.
    router.endAll();
    EXPECT_EQ(button->getChildAt(0), up);
    EXPECT_EQ(heard, (std::vector<std::string>{"button.touchEnd"}));
    EXPECT_EQ(router.fingersDown(), 0);
}

TEST_F(Touches, DraggingFollowsTheFingerAndALostTargetIsReported) {
    auto item = square("item", 100);
    stage->addChild(item);
    // The drag is tied to the finger that began the touch, by its id. The cast holds because the
    // router sends touch begins as TouchEvent objects.
    item->addEventListener(TouchEvent::TOUCH_BEGIN, *spy,
                           [&](Event& event) { item->startTouchDrag(static_cast<TouchEvent&>(event).touchPointID()); });
    touch(Phase::Begin, 110, 20, 3);
    // The finger started 10 right of and 20 below the item's corner at 100, 0. Keeping that
    // offset, 410, 320 puts the corner at 400, 300.
    touch(Phase::Move, 410, 320, 3);
    EXPECT_DOUBLE_EQ(item->x(), 400) << "keeps the finger's offset";
    EXPECT_DOUBLE_EQ(item->y(), 300);
    router.checkTargets();
    EXPECT_TRUE(lost.empty());
    // The finger is still down, so it is now holding a target that is no longer on the stage.
    stage->removeChild(item.get());
    router.checkTargets();
    // Repeated on purpose: a finger already reported must not be reported again.
    router.checkTargets();
    EXPECT_EQ(lost, (std::vector<int>{3})) << "once";
}

} // namespace
} // namespace runtime
