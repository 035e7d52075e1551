/*
 * Drives the main menu controller through its real buttons and checks what the player sees and
 * what the game hears. A test restores a save, opens the menu, taps, then reads the organ
 * containers, the events heard, the pages opened, the analytics and the sounds. The save has to be
 * set before the menu opens, or followed by reInitOrgans on an open one, since the figure is built
 * from it. The controller is kept in the fixture because the helpers read its view.
 */
#include <gtest/gtest.h>

#include "client/config/EventClient.hpp"
#include "client/menus/CCtrlMenu.hpp"
#include "client/menus/MenusFixture.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"

namespace client {
namespace {

using plime::EventGame;

// Eight places for nine days, because days four and five share the intestine. The order is that of
// the days, so an unbroken run of finished days fills the list from its front. The heart's
// container is left out, as the heart is there even on a fresh save.
const char* const ORGAN_CONTAINERS[] = {"estomac_cont", "hypophyse_cont", "reins_cont",  "intestin_cont",
                                        "poumons_cont", "cerveau_cont",   "thymus_cont", "ovaires_cont"};

struct MenuTest : MenusTest {
    /// Builds the menu as the game object does: it listens, calls init, and shows the controller on "initialised".
    void openMenu() {
        menu = std::make_shared<CCtrlMenu>();
        // Listening has to start before init, because the answer is sent from inside that call and
        // would otherwise be missed.
        listen(*menu, {EventGame::INITIALISED, EventClient::SHOW_MENU_DAY});
        // The callback reads the menu member, which is therefore assigned before init. When init
        // returns, the controller is already on its layer.
        menu->addEventListener(EventGame::INITIALISED, *menu, [this](runtime::Event&) {
            plime::CLayerManager::getInstance().addChild(menu, Constants::LAYER_BASE);
        });
        menu->init();
    }
    std::shared_ptr<runtime::DisplayObjectContainer> container(const char* name) const {
        return menu->view()->mc()->child<runtime::DisplayObjectContainer>(name);
    }
    /// The containers that hold an organ the menu put there, and the heart's.
    std::vector<std::string> filled() const {
        std::vector<std::string> names;
        for (const char* name : ORGAN_CONTAINERS) {
            const auto place = container(name);
            // The art's placeholder in a container is a shape; the organs are clips.
            if (place->numChildren() == 1 && std::dynamic_pointer_cast<runtime::MovieClip>(place->getChildAt(0))) {
                names.emplace_back(name);
            }
        }
        return names;
    }
    bool pageButtonGrey() const {
        // Grey means that the first filter is a colour matrix. The empty test comes first so that
        // front() is not called on an empty list.
        const auto& filters = menu->view()->mc()->child("clip")->filters();
        return !filters.empty() && std::holds_alternative<runtime::ColorMatrixFilter>(filters.front());
    }

    std::shared_ptr<CCtrlMenu> menu;
};

TEST_F(MenuTest, AFreshSaveShowsTheHeartAloneAndAGreyPageButtonThatOpensNothing) {
    openMenu();
    ASSERT_EQ(heardTypes(), std::vector<std::string>{EventGame::INITIALISED}) << "answered from inside init";
    EXPECT_EQ(container("coeur_cont")->numChildren(), 1);
    EXPECT_TRUE(filled().empty());
    EXPECT_FALSE(player.find("notif_new_achiev"));
    EXPECT_TRUE(pageButtonGrey());
    // The grey button still takes the tap, which is why tap succeeds; what must be absent is the
    // page and its tracking.
    ASSERT_TRUE(player.tap("clip"));
    EXPECT_TRUE(platform.system().pages().empty());
    EXPECT_TRUE(platform.analytics().events().empty());
}

TEST_F(MenuTest, TheFigureShowsTheUnbrokenRunOfFinishedDays) {
    struct Case {
        const char* days;
        std::vector<std::string> organs;
    };
    // The letter N is a placeholder and occurs nowhere else in the string, as "organUnlock" has a
    // small n.
    const std::string day = R"("day_N": {"id": "day_N", "stars": 1, "organUnlock": true})";
    const auto ended = [&](std::initializer_list<int> numbers) {
        std::string days = "{";
        for (int number : numbers) {
            std::string entry = day;
            // Replaces both placeholders, the key and the id: for 2 they become "day_2" and
            // "day_2". The loop ends because the digits put in contain no N.
            for (std::size_t at; (at = entry.find('N')) != std::string::npos;) {
                entry.replace(at, 1, std::to_string(number));
            }
            // A size above 1 means that something follows the opening brace, so the first entry
            // gets no comma.
            days += (days.size() > 1 ? "," : "") + entry;
        }
        return days + "}";
    };
    // With days 1, 2 and 4 the gap at 3 ends the run, so day 4 shows nothing. Days 2 and 3 without
    // day 1 give an empty figure. Days 1 to 5 fill four places, not five, because of the shared
    // intestine.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {ended({1, 2, 4}), {"estomac_cont", "hypophyse_cont"}},
        {ended({2, 3}), {}},
        {ended({1, 2, 3, 4, 5}), {"estomac_cont", "hypophyse_cont", "reins_cont", "intestin_cont"}},
        {daysEnded(9), {ORGAN_CONTAINERS, ORGAN_CONTAINERS + 8}},
    };
    for (const auto& [days, organs] : cases) {
        SCOPED_TRACE(days);
        restore(days);
        openMenu();
        EXPECT_EQ(filled(), organs);
        // The page button is grey exactly when no organ beyond the heart is shown.
        EXPECT_EQ(pageButtonGrey(), organs.empty());
        menu->dispose();
        // Takes the old menu off the layer so that the next case does not stack a second one over
        // it.
        plime::CLayerManager::getInstance().removeChild(*menu);
    }
}

TEST_F(MenuTest, DaysFourAndFiveShareTheIntestineWhichShowsTheLatest) {
    restore(daysEnded(5));
    openMenu();
    const auto place = container("intestin_cont");
    ASSERT_EQ(place->numChildren(), 1);
    // Holding the pointer keeps day 5's clip alive, so its address cannot be reused and a
    // different pointer proves a different clip.
    const auto shown = place->getChildAt(0);
    restore(daysEnded(4));
    // The open menu is told to read the restored save again, and the container must still hold one
    // clip, not the old and the new together.
    menu->view()->reInitOrgans();
    ASSERT_EQ(place->numChildren(), 1);
    EXPECT_NE(place->getChildAt(0), shown) << "day 4's clip, built anew";
}

TEST_F(MenuTest, ADeletionOfProgressLeavesTheHeartAloneAndGreysThePageButtonAgain) {
    restore(daysEnded(3));
    openMenu();
    ASSERT_FALSE(pageButtonGrey());
    ASSERT_TRUE(player.tap("clip"));
    EXPECT_EQ(platform.system().pages(),
              std::vector<std::string>{plime::Factory::getSingleton<Settings>("Settings")->URL_PRODUCT_PAGE});
    CSaveManager::getInstance().resetSave();
    // Resetting the save is followed by a rebuild of the figure, and both the organs and the
    // button's filter are expected to follow.
    menu->view()->reInitOrgans();
    EXPECT_TRUE(filled().empty());
    EXPECT_EQ(container("coeur_cont")->numChildren(), 1);
    EXPECT_TRUE(pageButtonGrey());
    ASSERT_TRUE(player.tap("clip"));
    // Still the one page from the tap before the reset.
    EXPECT_EQ(platform.system().pages().size(), 1u);
}

TEST_F(MenuTest, PlayIsPassedOnAsShowMenuDayWithoutData) {
    openMenu();
    ASSERT_TRUE(player.tap("lecture"));
    // The first event is INITIALISED from opening the menu, so the tap accounts for the second.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].type, EventClient::SHOW_MENU_DAY);
    EXPECT_FALSE(heard[1].data.has_value());
    EXPECT_EQ(platform.analytics().events(),
              (std::vector<headless::HeadlessAnalytics::Event>{{"PLAY", "CLICK_BUTTON", ""}}));
    EXPECT_EQ(plays("BOUTON_MENU_PAUSE_CONTINUE").size(), 1u);
}

TEST_F(MenuTest, EachOverlayButtonReportsItsChoiceAfterItsAnalyticsAndSound) {
    using Event = headless::HeadlessAnalytics::Event;
    struct Case {
        const char* button;
        const char* sent;
        std::vector<Event> tracked;
    };
    const std::vector<Case> cases = {
        {"param", EventClient::SHOW_PARAMS, {}},
        {"achievments", EventClient::SHOW_ACHIEV, {{"TROPHIES", "VIEW_PAGE", ""}}},
        {"leader", EventClient::SHOW_LB, {{"LEADERBOARDS", "VIEW", ""}}},
    };
    // Without a login the leaderboard button would bring up the login popup instead of reporting
    // its choice.
    logIn();
    openMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<Event> trackedFirst;
        std::size_t soundsFirst = 0;
        const std::size_t sounds = platform.audio().plays().size();
        // Marks where this case's events begin, so those tracked by earlier cases are not compared
        // again.
        const auto tracked = static_cast<std::ptrdiff_t>(platform.analytics().events().size());
        const auto key = menu->view()->addEventListener(
            c.sent, *menu,
            [&](runtime::Event&) {
                // The copies are taken inside the listener, so they hold just what was recorded
                // before the choice was reported. Comparing after the tap would show that tracking
                // and sound happened, but not that they came first.
                trackedFirst.assign(platform.analytics().events().begin() + tracked,
                                    platform.analytics().events().end());
                soundsFirst = platform.audio().plays().size();
            },
            1);
        ASSERT_TRUE(player.tap(c.button));
        EXPECT_EQ(trackedFirst, c.tracked);
        EXPECT_EQ(soundsFirst, sounds + 1) << "the button sound";
        // The listener refers to locals of this iteration, so it must be gone before they are.
        menu->view()->removeEventListener(c.sent, key);
        ASSERT_TRUE(player.tap("bt_back")) << "each overlay closes";
    }
}

TEST_F(MenuTest, TheLeaderboardAsksALoggedOutPlayerToLogInFirst) {
    openMenu();
    int shown = 0;
    // One counter serves both taps: it must stay 0 while logged out and reach 1 after the login.
    menu->view()->addEventListener(EventClient::SHOW_LB, *menu, [&](runtime::Event&) { ++shown; });
    ASSERT_TRUE(player.tap("leader"));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(platform.analytics().events().empty());
    ASSERT_TRUE(player.waitFor("bt_fb_connect")) << "the popup offers to log in";
    runFor(600);
    ASSERT_TRUE(player.tap("bt_close"));
    ASSERT_TRUE(player.waitGone("bt_close"));
    logIn();
    ASSERT_TRUE(player.tap("leader"));
    EXPECT_EQ(shown, 1);
    // A single entry shows that the refused tap was not tracked either.
    EXPECT_EQ(platform.analytics().events(),
              (std::vector<headless::HeadlessAnalytics::Event>{{"LEADERBOARDS", "VIEW", ""}}));
}

TEST_F(MenuTest, ATrophyWonMeanwhilePopsUpOverTheMenuAndLeavesWithIt) {
    load({"art/trophies.clips", "achievement/achievement.xml"});
    pugi::xml_document file;
    ASSERT_TRUE(file.load_string(platform.files().readAsset("achievement/achievement.xml").c_str()));
    auto& trophies = CAchievementManager::getInstance();
    trophies.initRules(file.document_element());
    // Popups are counted on a layer other than the menu's, so the menu itself does not change the
    // number.
    const auto popups = plime::CLayerManager::getInstance().getLayer(Constants::LAYER_ACHIEV);
    trophies.addAchievWin("achiev_1");
    // The trophy is both recorded as won and queued as new before the menu opens, since the popup
    // is expected as soon as openMenu returns.
    trophies.newAchievWinIngame().push_back("achiev_1");
    openMenu();
    EXPECT_EQ(popups->numChildren(), 1) << "shown once the menu has answered";
    menu->dispose();
    EXPECT_EQ(popups->numChildren(), 0);
}

TEST_F(MenuTest, ADisposedMenuLeavesTheScreenAndHearsNoMoreTaps) {
    openMenu();
    // The button is fetched while the view still stands, because after dispose the player can no
    // longer find it. The tap is then dispatched straight to it, and no event may join the first
    // one.
    const auto play = menu->view()->mc()->child("lecture");
    menu->dispose();
    EXPECT_EQ(menu->numChildren(), 0);
    EXPECT_FALSE(player.find("lecture"));
    runtime::Event tap(runtime::TouchEvent::TOUCH_TAP, true);
    play->dispatchEvent(tap);
    EXPECT_EQ(heardTypes(), std::vector<std::string>{EventGame::INITIALISED});
}

} // namespace
} // namespace client
