/*
 * Starts the whole client on a headless platform, runs it until the menu is reached, then checks
 * what the start-up left behind: sounds played, layer placement, dictionary texts, the random seed
 * and loaded art. What a launch depends on, such as the screen size, the save, the launch
 * parameters and the date, is set before launch(). A test that starts the client several times
 * calls shutDown() before it prepares the next launch. Results are read partly from the fixture's
 * platform and partly from the managers behind getInstance().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "client/config/Constants.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CAchievementAnim.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/startup/CLoadingManager.hpp"
#include "client/startup/ShellFixture.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CRandom.hpp"

namespace client {
namespace {

using StartUpTest = ShellTest;

// Looks through plays() and not playing(), so a sound need not be sounding at the moment of the
// check. The pause test needs that moment and searches playing() instead.
bool played(const headless::HeadlessAudio& audio, const std::string& name) {
    return std::any_of(audio.plays().begin(), audio.plays().end(),
                       [&](const headless::SoundPlay& play) { return play.name == name; });
}

TEST_F(StartUpTest, TheSplashShowsAtOnceWaitsForTheMenuAndGivesWayToItWithTheMusic) {
    launch();
    // The splash clip may not exist yet on the first rounds, so mc() is tested before its stage()
    // is asked for.
    ASSERT_TRUE(runUntil([&] { return preloader->mc() && preloader->mc()->stage(); }, 500))
        << "the splash shows within half a second";
    ASSERT_TRUE(reachMenu());
    EXPECT_TRUE(played(platform.audio(), "CINE_INTRO_DU_JEU")) << "loading ended before frame 85";
    EXPECT_TRUE(played(platform.audio(), "MIRTEL_GLIMBA_MUSIQUE_MENU"));
    EXPECT_EQ(game()->parent(), plime::CLayerManager::getInstance().getLayer(Constants::LAYER_BASE).get());
    EXPECT_EQ(plime::CDictionaryManager::getInstance().getContentFromCommonDIco("ENDING_SCREEN_TITLE_WIN"),
              "Journée réussie !");
}

TEST_F(StartUpTest, TheDesignScreenFillsTheHeightAndCentresAtEachScreenSize) {
    struct Case {
        platform::Size screen;
        double scale;
        int offset;
        double left;
        double right;
    };
    // The scale is the height over 768, and the offset centres a width of 1400 design units. For
    // 1920x1080 the scale is 1080 / 768 = 1.40625 and the offset (1920 - 1968.75) / 2 = -24.375,
    // kept as the integer -24. The visible edges in design units follow from it: 24 / 1.40625 =
    // 17.0667 on the left and (1920 + 24) / 1.40625 = 1382.4 on the right.
    const Case cases[] = {
        {{2048, 1536}, 2, -376, 188, 1212},
        {{1920, 1080}, 1.40625, -24, 17.0667, 1382.4},
        {{1400, 768}, 1, 0, 0, 1400},
        {{2436, 1125}, 1125 / 768.0, 192, -131.072, 1531.904},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        platform.screen().setSize(c.screen);
        runFor(50);
        launch();
        ASSERT_TRUE(reachMenu());
        const auto main = Main::g_main();
        EXPECT_DOUBLE_EQ(main->scale(), c.scale);
        EXPECT_EQ(main->offsetX(), c.offset);
        // These edges differ for each screen although they live in Constants, so they are read
        // after the launch that belongs to this size.
        EXPECT_NEAR(Constants::POS_LEFT_TOP, c.left, 1e-3);
        EXPECT_NEAR(Constants::POS_RIGHT_TOP, c.right, 1e-3);
        const auto& stack = *plime::CLayerManager::getInstance().globalContainer();
        EXPECT_DOUBLE_EQ(stack.scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(stack.x(), c.offset);
        shutDown();
    }
}

TEST_F(StartUpTest, ADeactivationInTheMenuPausesEverySoundAndTheFramesUntilActivation) {
    launch();
    ASSERT_TRUE(reachMenu());
    // Set by the event alone, so it shows that PAUSE_GAME reached the game, apart from the effects
    // on sound and frame rate.
    bool paused = false;
    plime::CEventManager::getInstance().addEventListener(plime::EventGame::PAUSE_GAME, *game(),
                                                         [&](runtime::Event&) { paused = true; });
    const auto menuMusicPlays = [&] {
        const auto playing = platform.audio().playing();
        return std::any_of(playing.begin(), playing.end(),
                           [](const headless::SoundPlay* play) { return play->name == "MIRTEL_GLIMBA_MUSIQUE_MENU"; });
    };
    // Without music playing beforehand, the empty list expected after the deactivation would prove
    // nothing.
    ASSERT_TRUE(menuMusicPlays());
    platform.input().activate(false);
    runFor(100);
    EXPECT_TRUE(paused);
    EXPECT_EQ(runtime.stage().frameRate(), 0);
    EXPECT_TRUE(platform.audio().playing().empty());
    platform.input().activate(true);
    runFor(100);
    EXPECT_EQ(runtime.stage().frameRate(), Main::FRAME_RATE);
    EXPECT_TRUE(menuMusicPlays());
}

TEST_F(StartUpTest, UnreadableSavesStillReachTheMenuAndTheAgenda) {
    // Each text goes wrong in its own way: a literal cut short, bytes that never occur in UTF-8,
    // 5000 nested arrays that strain a recursive reader, sound JSON with the wrong types, and
    // numbers out of range.
    const std::vector<std::pair<const char*, std::string>> saves = {
        {"not JSON", "{\"data\": tru"},
        {"not UTF-8", "{\"data\": \"\xff\xfe\"}"},
        {"nested deep", std::string(5000, '[') + std::string(5000, ']')},
        {"wrong types", R"({"data": {"days": 42, "gameplays": "x"}})"},
        {"huge values", R"({"data": {"days": {"day_1": {"stars": 99, "point": 1e300}, "day_77": {"stars": -3}}}})"},
    };
    for (const auto& [what, text] : saves) {
        SCOPED_TRACE(what);
        platform.files().writeDocument(Settings().SAVE_PATH, text);
        // A save that cannot be restored is an error of its own; the start-up goes on.
        watchErrors(false);
        launch();
        ASSERT_TRUE(reachMenu());
        openAgenda();
        // Having the agenda object is not enough; a parent shows that it was put on display.
        ASSERT_TRUE(runUntil([&] { return game()->menuDays() && game()->menuDays()->parent(); }));
        // The last save claims 99 stars for one day, so a total that took it as it stands would go
        // over this bound.
        EXPECT_LE(CCtrlMyData::getInstance().getNbStarsWin(), 27);
        shutDown();
    }
}

TEST_F(StartUpTest, TheNineStartUpFilesFollowTheLanguage) {
    platform.system().setLaunchParameters({{"debug", "true"}, {"lang", "en"}});
    launch();
    ASSERT_TRUE(reachMenu());
    const auto paths = CLoadingManager::startupPaths();
    EXPECT_EQ(paths[0], "i18n/en/i18n.xml");
    EXPECT_EQ(paths[2], "menu/en/menu");
    // The first test expects the French text under this same key, so this shows that the English
    // dictionary was loaded and not merely listed.
    EXPECT_EQ(plime::CDictionaryManager::getInstance().getContentFromCommonDIco("ENDING_SCREEN_TITLE_WIN"),
              "Great day!");
}

// Launches come at much the same time after the program starts, so only the date tells them apart.
TEST_F(StartUpTest, TheSharedRandomIsSeededFromTheDate) {
    const auto seedAtLaunch = [&](std::int64_t dateAtLaunch) {
        // Makes the epoch plus the time already run equal to the wanted date. If the clock stands
        // at 5000, the epoch is set 5000 ms before dateAtLaunch.
        platform.clock().setEpoch(dateAtLaunch - static_cast<std::int64_t>(platform.clock().now()));
        launch();
        // ASSERT_TRUE would not compile here, since it needs a function that returns void and this
        // lambda returns the seed.
        EXPECT_TRUE(reachMenu());
        const auto seed = plime::Factory::getSingleton<plime::CRandom>("tools.Random")->seed();
        shutDown();
        // Moves the clock on between launches, so a seed taken from the running time would differ
        // where the dates agree.
        runFor(5000);
        return seed;
    };
    const std::int64_t day = 24 * 3600 * 1000;
    const auto first = seedAtLaunch(headless::HeadlessClock::DEFAULT_EPOCH);
    EXPECT_EQ(seedAtLaunch(headless::HeadlessClock::DEFAULT_EPOCH), first) << "the same date, later in the run";
    EXPECT_NE(seedAtLaunch(headless::HeadlessClock::DEFAULT_EPOCH + day), first);
}

// A trophy can be won at the first gauge, so its popup's art must be there from the start.
TEST_F(StartUpTest, TheTrophyPopupsArtIsLoadedBeforeTheMenu) {
    launch();
    ASSERT_TRUE(reachMenu());
    EXPECT_TRUE(plime::CResourceManager::getInstance().getInstanceOf(CAchievementAnim::LINKAGE));
}

} // namespace
} // namespace client
