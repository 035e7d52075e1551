/*
 * Checks the trophy popup with the game's own art, sound, trophy list and French texts, all loaded
 * in SetUp. The tests fill the queue of won trophies directly and call showAnimAchievement, which
 * takes the first id off the queue and puts one popup on the achievement layer. When that popup
 * has run its course the next id follows by itself, until the queue is empty or stopAnim ends the
 * chain.
 */
#include <gmock/gmock.h>

#include "client/GameFixture.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

constexpr int TROPHY_COUNT = 15;
constexpr double RIGHT_EDGE = 1300;

struct AchievementPopupTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        // Fixes the right edge at 1300, so that the expected popup position can be worked out from
        // RIGHT_MARGIN.
        Constants::setScreenEdges(100, RIGHT_EDGE);
        plime::Factory::getSingleton<Settings>("Settings")->LANG = "fr";
        loadDictionary("fr");
        load({"art/trophies.clips", "sound/sound_common.clips", "achievement/achievement.xml"});
        pugi::xml_document file;
        ASSERT_TRUE(file.load_string(platform.files().readAsset("achievement/achievement.xml").c_str()));
        trophies().initRules(file.document_element());
    }
    CAchievementManager& trophies() { return CAchievementManager::getInstance(); }
    std::shared_ptr<runtime::Sprite> layer() {
        return plime::CLayerManager::getInstance().getLayer(Constants::LAYER_ACHIEV);
    }
    // Gives null when the layer is empty, and also when its first child is not a MovieClip.
    std::shared_ptr<runtime::MovieClip> shown() {
        return layer()->numChildren() == 0 ? nullptr
                                           : std::dynamic_pointer_cast<runtime::MovieClip>(layer()->getChildAt(0));
    }
    static std::shared_ptr<runtime::DisplayObjectContainer> cont(const runtime::MovieClip& popup) {
        return popup.child<runtime::DisplayObjectContainer>("popup_achievement_cont");
    }
    // The medal clip has one frame per trophy, so the frame number is the trophy number: 8 for
    // achiev_8.
    static int trophyShown(const runtime::MovieClip& popup) {
        return cont(popup)->child<runtime::MovieClip>("achievements_cont")->currentFrame();
    }
    // Counts over the whole play log, so the number grows through a test: 1 after the first popup,
    // 2 after the second.
    std::size_t trophySounds() {
        return static_cast<std::size_t>(std::count_if(platform.audio().plays().begin(), platform.audio().plays().end(),
                                                      [](const auto& play) { return play.name == "Trophee_SON"; }));
    }
};

TEST_F(AchievementPopupTest, ArtHoldsEveryTrophyAndWhatThePopupNeeds) {
    const auto gallery = CLibraryClip::make("trophies");
    EXPECT_EQ(gallery->totalFrames(), TROPHY_COUNT);
    const auto popup = CLibraryClip::make("POPUP_ACHIEVEMENT");
    EXPECT_GT(popup->totalFrames(), 60) << "long enough to be read";
    const auto medals = cont(*popup)->child<runtime::MovieClip>("achievements_cont");
    EXPECT_EQ(medals->totalFrames(), TROPHY_COUNT);
    cont(*popup)->child<runtime::TextField>("text");
    for (int n = 1; n <= TROPHY_COUNT; ++n) {
        medals->gotoAndStop(n);
        EXPECT_EQ(medals->currentFrame(), n);
        // A frame may exist and yet be blank, so the width is checked as well as the frame number.
        EXPECT_GT(medals->width(), 100) << "trophy " << n << " is drawn";
    }
    EXPECT_TRUE(CAudioManagerClient::playSFX(CAchievementAnim::SOUND, 1));
}

TEST_F(AchievementPopupTest, QueuedTrophiesShowOneAfterAnother) {
    trophies().newAchievWinIngame() = {"achiev_8", "achiev_15"};
    trophies().showAnimAchievement();
    auto popup = shown();
    ASSERT_TRUE(popup);
    EXPECT_EQ(trophyShown(*popup), 8);
    EXPECT_EQ(cont(*popup)->child<runtime::TextField>("text")->text(), "Zorvel");
    EXPECT_EQ(popup->x(), RIGHT_EDGE - CAchievementAnim::RIGHT_MARGIN);
    EXPECT_EQ(trophySounds(), 1u);
    // The id leaves the queue when its popup appears, not when the popup ends.
    EXPECT_THAT(
        std::vector<std::string>(trophies().newAchievWinIngame().begin(), trophies().newAchievWinIngame().end()),
        testing::ElementsAre("achiev_15"));

    // The test still holds the first popup, so its address cannot be reused and a different
    // pointer really means a new popup.
    ASSERT_TRUE(runUntil([&] { return shown() && shown() != popup; })) << "the next follows the first";
    EXPECT_EQ(layer()->numChildren(), 1);
    EXPECT_EQ(trophyShown(*shown()), 15);
    EXPECT_EQ(cont(*shown())->child<runtime::TextField>("text")->text(), "Doigt d'or");
    EXPECT_EQ(trophySounds(), 2u);
    ASSERT_TRUE(runUntil([&] { return !shown(); })) << "the last goes away by itself";
    runFor(5000);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(trophies().newAchievWinIngame().empty());
}

TEST_F(AchievementPopupTest, StopTakesThePopupAwayAndKeepsTheRestQueued) {
    trophies().newAchievWinIngame() = {"achiev_1", "achiev_2", "achiev_3"};
    trophies().showAnimAchievement();
    runFor(500);
    // The first call took achiev_1 and this one takes achiev_2 while the first popup is still up,
    // which leaves only achiev_3 queued.
    trophies().showAnimAchievement();
    EXPECT_EQ(layer()->numChildren(), 1) << "a new call replaces the popup on screen";
    EXPECT_EQ(trophyShown(*shown()), 2);
    trophies().stopAnim();
    EXPECT_FALSE(shown());
    runFor(10000);
    EXPECT_FALSE(shown()) << "nothing comes back by itself";
    // Stopping dropped only the popup on screen, so achiev_3 is still there to be shown by a new
    // call.
    trophies().showAnimAchievement();
    EXPECT_EQ(trophyShown(*shown()), 3);
    trophies().stopAnim();
    // The second stop finds no popup and must do no harm.
    trophies().stopAnim();
    trophies().showAnimAchievement();
    EXPECT_FALSE(shown()) << "an empty queue shows nothing";
}

} // namespace
} // namespace client
