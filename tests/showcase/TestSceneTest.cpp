#include <gtest/gtest.h>

#include "runtime/display/MovieClip.hpp"
#include "showcase/TestScene.hpp"
#include "support/Stepping.hpp"

namespace showcase {
namespace {

struct TestSceneTest : ::testing::Test, headless::Stepping {
    std::shared_ptr<TestScene> scene = TestScene::start(runtime, "fr");

    void SetUp() override {
        ASSERT_TRUE(runUntil([&] { return scene->ready(); }));
    }
    runtime::DisplayObject& world() { return *scene->getChildAt(0); }
    std::shared_ptr<runtime::DisplayObject> find(const char* name) {
        return static_cast<runtime::DisplayObjectContainer&>(world()).getChildByName(name);
    }
    /// Where a point of the design screen lies on the stage.
    runtime::Point onStage(double x, double y) { return world().localToGlobal({x, y}); }
};

TEST_F(TestSceneTest, TheButtonPlaysItsSoundAndTheHeroJumpsAndLands) {
    const auto hero = find("hero");
    ASSERT_TRUE(hero);
    const double ground = hero->y();
    const auto button = onStage(850, 470);
    platform.input().after(10).tap(button.x, button.y);
    runFor(200);
    ASSERT_FALSE(platform.audio().plays().empty());
    EXPECT_EQ(platform.audio().plays().front().name, "BUTTON_PRESS");
    EXPECT_LT(find("hero")->y(), ground - 50) << "in the air";
    runFor(1000);
    EXPECT_DOUBLE_EQ(find("hero")->y(), ground) << "landed";
}

TEST_F(TestSceneTest, TwoFingersDragTwoStarsAtOnce) {
    const auto first = onStage(700, 620);
    const auto second = onStage(1000, 620);
    platform.input().after(10).touchBegin(1, first.x, first.y).touchBegin(2, second.x, second.y);
    platform.input().after(50).touchMove(1, first.x, first.y - 200).touchMove(2, second.x, second.y - 300);
    runFor(200);
    EXPECT_DOUBLE_EQ(find("star1")->y(), 420);
    EXPECT_DOUBLE_EQ(find("star3")->y(), 320);
    EXPECT_EQ(std::static_pointer_cast<runtime::MovieClip>(find("star1"))->currentFrame(), 2) << "lit while held";
    platform.input().after(10).touchEnd(1, first.x, first.y - 200).touchEnd(2, second.x, second.y - 300);
    runFor(100);
    EXPECT_EQ(std::static_pointer_cast<runtime::MovieClip>(find("star1"))->currentFrame(), 1);
}

} // namespace
} // namespace showcase
