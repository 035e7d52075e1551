/*
 * Starts the showcase scene on the headless platform for each test and drives it as a player
 * would. Scripted touches and keys go into the platform's input, virtual time is run forward, and
 * the display tree, the console or the audio records then show the outcome. Input takes effect
 * only while time runs, so each scripted action is followed by a run before its checks. Touches
 * start from design coordinates, converted to the stage through the world container.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Input.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/tools/DebugConsole.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "showcase/TestScene.hpp"
#include "support/Stepping.hpp"

namespace showcase {
namespace {

constexpr const char* MUSIC = "MIRTEL_GLIMBA_MUSIQUE_MENU";

struct TestSceneTest : ::testing::Test, headless::Stepping {
    std::shared_ptr<TestScene> scene;

    // The parameters are set first, so the scene can read them while it starts. The run then lasts
    // until the scene reports itself ready, so tests can look up its children at once.
    void start(platform::LaunchParameters parameters = {}) {
        platform.system().setLaunchParameters(std::move(parameters));
        scene = TestScene::start(runtime);
        ASSERT_TRUE(runUntil([&] { return scene->ready(); }));
    }
    void SetUp() override { start(); }
    void TearDown() override { scene.reset(); }

    runtime::DisplayObjectContainer& world() { return *scene->world(); }
    std::shared_ptr<runtime::DisplayObject> find(const char* name) { return world().getChildByName(name); }
    /// Where a point of the design screen lies on the stage.
    runtime::Point onStage(double x, double y) { return world().localToGlobal({x, y}); }
    void tap(double x, double y) {
        const auto at = onStage(x, y);
        // The touch comes 10 ms from now and the run covers 100, so about 90 ms of its effect have
        // passed when this returns.
        platform.input().after(10).tap(at.x, at.y);
        runFor(100);
    }
    // A looped or resumed sound leaves several records, hence a list, oldest first. The pointers
    // go into a deque that grows at its end, so they stay valid while more sounds start.
    std::vector<const headless::SoundPlay*> playsOf(std::string_view name) {
        std::vector<const headless::SoundPlay*> found;
        for (const auto& play : platform.audio().plays()) {
            if (play.name == name) {
                found.push_back(&play);
            }
        }
        return found;
    }
    bool playing(std::string_view name) {
        const auto now = platform.audio().playing();
        return std::any_of(now.begin(), now.end(), [&](const auto* play) { return play->name == name; });
    }
    std::shared_ptr<plime::DebugConsole> console() {
        return plime::Factory::getSingleton<plime::DebugConsole>("Console");
    }
};

TEST_F(TestSceneTest, TheWorldIsOnItsLayerWithTheDictionarysTextsFitted) {
    EXPECT_EQ(plime::CLayerManager::getInstance().getChildInfo(world())->layerID, TestScene::LAYER_BASE);
    const auto panel = std::static_pointer_cast<runtime::DisplayObjectContainer>(find("panel"));
    ASSERT_TRUE(panel);
    auto text = std::dynamic_pointer_cast<runtime::TextField>(panel->getChildByName("panel_text"));
    ASSERT_TRUE(text);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text->text().rfind("Appuie sur le bouton", 0), 0u) << "the French dictionary's text";
    EXPECT_LE(text->textHeight(), text->boxHeight()) << "fitted into its box";
    EXPECT_GT(text->style().size, 6);
}

TEST_F(TestSceneTest, TheButtonPlaysItsSoundAndTheHeroJumpsAndLands) {
    const auto hero = find("hero");
    ASSERT_TRUE(hero);
    const double ground = hero->y();
    tap(850, 470);
    // Either sound will do, but one press must play exactly one of them.
    EXPECT_EQ(playsOf("BOUTONS_DEFAULT_1").size() + playsOf("BOUTONS_DEFAULT_2").size(), 1u);
    // y grows downwards, so a smaller y is higher.
    EXPECT_LT(find("hero")->y(), ground - 50) << "in the air";
    runFor(1000);
    EXPECT_DOUBLE_EQ(find("hero")->y(), ground) << "landed";
}

TEST_F(TestSceneTest, TwoFingersDragTwoStarsAtOnce) {
    const auto first = onStage(700, 620);
    const auto second = onStage(1000, 620);
    // The ids 1 and 2 tell the fingers apart through the moves and releases below.
    platform.input().after(10).touchBegin(1, first.x, first.y).touchBegin(2, second.x, second.y);
    platform.input().after(50).touchMove(1, first.x, first.y - 200).touchMove(2, second.x, second.y - 300);
    runFor(200);
    // 620 - 200 here and 620 - 300 below. The fingers move in stage units, so the numbers hold
    // with the world at scale 1.
    EXPECT_DOUBLE_EQ(find("star1")->y(), 420);
    EXPECT_DOUBLE_EQ(find("star3")->y(), 320);
    EXPECT_EQ(std::static_pointer_cast<runtime::MovieClip>(find("star1"))->currentFrame(), 2) << "lit while held";
    platform.input().after(10).touchEnd(1, first.x, first.y - 200).touchEnd(2, second.x, second.y - 300);
    runFor(100);
    EXPECT_EQ(std::static_pointer_cast<runtime::MovieClip>(find("star1"))->currentFrame(), 1);
}

TEST_F(TestSceneTest, TheMusicLoopsBackToBack) {
    const auto first = playsOf(MUSIC);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_GT(first[0]->length, 0);
    EXPECT_DOUBLE_EQ(first[0]->volume, 0.8);
    // Long enough to cross the seam between two passes, too short to reach a third.
    runFor(first[0]->length + 100);
    const auto passes = playsOf(MUSIC);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[1]->start, passes[0]->start + passes[0]->length) << "no hole between the passes";
    EXPECT_EQ(passes[1]->from, 0);
    EXPECT_TRUE(playing(MUSIC));
}

TEST_F(TestSceneTest, ThePauseButtonPausesTheMusicAndResumesItWhereItWas) {
    runFor(2000);
    tap(1310, 90);
    EXPECT_FALSE(playing(MUSIC));
    EXPECT_EQ(find("pause")->name(), "pause") << "the button stays, showing play";
    runFor(3000);
    tap(1310, 90);
    ASSERT_TRUE(playing(MUSIC));
    const auto passes = playsOf(MUSIC);
    ASSERT_EQ(passes.size(), 2u);
    // The music ran for 2000 ms, and the tap came 10 ms later. Had the position moved on during
    // the 3000 ms pause, it would be past 5000, far outside the margin.
    EXPECT_NEAR(passes[1]->from, 2100, 100) << "resumed where it stopped";
}

TEST_F(TestSceneTest, WithoutDebugLoggingIsOffAndInsertOpensNothing) {
    EXPECT_EQ(plime::CDebug::logMode(), plime::CDebug::LOG_OFF);
    platform.input().key(platform::key::INSERT);
    runFor(100);
    EXPECT_FALSE(console()->isOpen());
}

TEST_F(TestSceneTest, UnderDebugInsertOpensTheConsoleAndListAnswersInIt) {
    // SetUp() already started a scene without parameters; it is released before another starts on
    // the same runtime.
    scene.reset();
    start({{"debug", "true"}});
    EXPECT_EQ(plime::CDebug::logMode(), plime::CDebug::LOG_DETAIL) << "a second run starts afresh";
    EXPECT_EQ(plime::CLayerManager::getInstance().getChildInfo(*console())->layerID, TestScene::LAYER_CONSOLE);
    platform.input().key(platform::key::INSERT);
    runFor(100);
    ASSERT_TRUE(console()->isOpen());
    platform.input().text("list");
    // Time runs here so that the typed text is handled before Enter arrives.
    runFor(50);
    platform.input().key(platform::key::ENTER);
    runFor(50);
    const auto& log = console()->log();
    ASSERT_GE(log.size(), 2u);
    // The echoed command comes just before its answer, hence last but one. The size check above
    // keeps the subtraction from wrapping.
    EXPECT_EQ(log[log.size() - 2], "log: > list");
    EXPECT_NE(log.back().find("list | savelog | "), std::string::npos) << log.back();
    EXPECT_NE(console()->textZone()->text().find("savelog"), std::string::npos) << "shown in the console";
}

} // namespace
} // namespace showcase
