#include <gtest/gtest.h>

#include <string>

#include "client/day/PlaythroughFixture.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/social/SocialTaps.hpp"
#include "desktop/friends/FriendsFolder.hpp"

// The whole game from no save to the last trophy, by touches, tilt and breath alone, across a restart of the program.
namespace client {
namespace {

constexpr int DAYS = 9;
/// Played again for the trophies that ask for more than one pass: balance and simon, on days 3, 6 and 9, ten and
/// nine wins; the note, on days 1, 4 and 7, twenty sheets passed.
constexpr int REPLAYED[] = {3, 6, 9, 3, 6, 9, 3, 1, 4};
/// The program ends and starts again after this day.
constexpr int RESTART_AFTER = 5;
constexpr int CLASSMATES = 4;
constexpr int TROPHIES = 15;

struct GamePlaythroughTest : Playthrough {
    /// Four classmates already play, so that the player has friends once logged in.
    void seatClassmates() {
        desktop::FriendsFolder folder(platform.social().folder());
        for (int n = 1; n <= CLASSMATES; ++n) {
            folder.write({"classmate" + std::to_string(n), "Classmate " + std::to_string(n), 1000 * n, ""});
        }
    }
    /// From the main menu: logs in by the leaderboard, with friends there, and opens the credits.
    void connectAndReadCredits() {
        ASSERT_NO_FATAL_FAILURE(logInByTaps(player));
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

    for (int day = 1; day <= DAYS; ++day) {
        ASSERT_NO_FATAL_FAILURE(playAndReturn(day));
        if (day == RESTART_AFTER) {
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
        EXPECT_TRUE(trophies.checkAchievAlreadyWin("achiev_" + std::to_string(n))) << n;
    }
    EXPECT_EQ(trophies.getNbAchievWin(), TROPHIES);
    EXPECT_EQ(CCtrlMyData::getInstance().getNbStarsWin(), 27);
}

} // namespace
} // namespace client
