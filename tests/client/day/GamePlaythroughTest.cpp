#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "client/config/Settings.hpp"
#include "client/day/PlaythroughFixture.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "desktop/friends/FriendsFolder.hpp"

// The whole game from no save to the last trophy, by touches, tilt and breath alone, across restarts of the program.
namespace client {
namespace {

/// The days in agenda order, and the kind whose pilot each needs beyond those every day has.
struct Day {
    int number;
    const char* needs;
};
constexpr Day DAYS[] = {{1, nullptr}, {2, "sms"},   {3, nullptr}, {4, nullptr}, {5, "sms"},
                        {6, nullptr}, {7, nullptr}, {8, "sms"},   {9, nullptr}};
/// Balance and simon are played on days 3, 6 and 9; their trophies ask for ten and nine wins.
constexpr int REPLAYED[] = {3, 6, 9, 3, 6, 9, 3};
/// The restart of the program when every day is played.
constexpr int RESTART_AFTER = 5;
constexpr int CLASSMATES = 4;
constexpr int TROPHIES = 15;
/// The trophies that only days 2, 5 and 8 can bring: the sorting game, the text message, the traffic light, and
/// the two that need every other.
const std::set<int> TROPHIES_OF_DAYS_2_5_8{4, 8, 9, 13, 15};

struct GamePlaythroughTest : Playthrough {
    bool hasPilot(const char* kind) { return kind == nullptr || makePilot(kind, *this, player, nullptr) != nullptr; }

    /// Four classmates already play, so that the player has friends once logged in.
    void seatClassmates() {
        desktop::FriendsFolder folder(platform.social().folder());
        for (int n = 1; n <= CLASSMATES; ++n) {
            folder.write({"classmate" + std::to_string(n), "Classmate " + std::to_string(n), 1000 * n, ""});
        }
    }
    /// From the main menu: logs in by the leaderboard, with friends there, and opens the credits.
    void connectAndReadCredits() {
        ASSERT_TRUE(player.tap("leader"));
        ASSERT_TRUE(player.waitFor("bt_fb_connect"));
        runFor(600);
        ASSERT_TRUE(player.tap("bt_fb_connect"));
        ASSERT_TRUE(player.waitFor("bt_valid"));
        runFor(600);
        ASSERT_TRUE(player.tap("bt_valid"));
        runFor(1500);
        ASSERT_TRUE(platform.social().isLoggedIn());
        ASSERT_TRUE(player.tap("leader"));
        ASSERT_TRUE(player.waitFor("top_1"));
        ASSERT_TRUE(player.tap("bt_back"));
        ASSERT_TRUE(player.waitGone("top_1"));
        ASSERT_TRUE(player.tap("param"));
        ASSERT_TRUE(player.tap("bt_credits"));
        ASSERT_TRUE(player.waitFor("credits_cont"));
        // Back from the credits to the parameters, and from them to the menu.
        for (const char* shown : {"credits_cont", "bt_credits"}) {
            runFor(1000);
            ASSERT_TRUE(player.tap("bt_back"));
            ASSERT_TRUE(player.waitGone(shown));
        }
    }
    /// Plays a day and goes back to the agenda by the end-of-day screen's next button.
    void playAndReturn(int day) {
        SCOPED_TRACE("day " + std::to_string(day));
        ASSERT_NO_FATAL_FAILURE(playDay(day));
        // The buttons answer once their panel has come in.
        runFor(1000);
        ASSERT_TRUE(player.tap("ending_buttons/bt_next"));
        ASSERT_TRUE(waitAgenda());
        EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay("day_" + std::to_string(day)), 3) << summary;
        summary.clear();
    }
    /// A day that no pilot can play yet: the program is ended, the save is given that day with one star, as if it
    /// had been played poorly, so that the next day opens, and the program starts again.
    void standIn(int day) {
        runtime.stage().removeChildren();
        preloader.reset();
        plime::Singletons::tearDown();
        const std::string path = Settings().SAVE_PATH;
        nlohmann::json save = nlohmann::json::parse(platform.files().readDocument(path).value_or("{}"));
        const std::string id = "day_" + std::to_string(day);
        save["data"]["days"][id] = {{"id", id}, {"stars", 1}, {"point", 1}, {"organUnlock", true}};
        platform.files().writeDocument(path, save.dump());
        watchErrors();
        ASSERT_NO_FATAL_FAILURE(reachAgenda());
    }
    void relaunchToAgenda() {
        ASSERT_NO_FATAL_FAILURE(relaunch());
        ASSERT_NO_FATAL_FAILURE(openAgenda());
    }
};

TEST_F(GamePlaythroughTest, FromNoSaveEveryStarAndEveryTrophy) {
    seatClassmates();
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(connectAndReadCredits());
    ASSERT_NO_FATAL_FAILURE(openAgenda());

    std::set<std::string> missing;
    for (const Day& day : DAYS) {
        if (!hasPilot(day.needs)) {
            missing.insert(day.needs);
            ASSERT_NO_FATAL_FAILURE(standIn(day.number));
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(playAndReturn(day.number));
        if (day.number == RESTART_AFTER) {
            ASSERT_NO_FATAL_FAILURE(relaunchToAgenda());
        }
    }
    for (const int day : REPLAYED) {
        ASSERT_NO_FATAL_FAILURE(playAndReturn(day));
    }
    // What the last run holds comes in part from the save of those before it.
    ASSERT_NO_FATAL_FAILURE(relaunch());

    const auto& trophies = CAchievementManager::getInstance();
    for (int n = 1; n <= TROPHIES; ++n) {
        if (missing.empty() || !TROPHIES_OF_DAYS_2_5_8.contains(n)) {
            EXPECT_TRUE(trophies.checkAchievAlreadyWin("achiev_" + std::to_string(n))) << n;
        }
    }
    if (missing.empty()) {
        EXPECT_EQ(CCtrlMyData::getInstance().getNbStarsWin(), 27);
        EXPECT_EQ(trophies.getNbAchievWin(), TROPHIES);
    } else {
        GTEST_SKIP() << "days 2, 5 and 8 were stood in for: there is no pilot for " << *missing.begin();
    }
}

} // namespace
} // namespace client
