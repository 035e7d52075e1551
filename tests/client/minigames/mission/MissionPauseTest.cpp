/*
 * Interrupts the mission through its pause menu and by deactivating the application, and checks
 * what stops, what goes on and what is left behind. The pause test resumes and plays to a win, and
 * the menu test leaves with fingers still down. The deactivation test plays one whole game as a
 * series of steps and interrupts it after the step given as its parameter. Those steps build on
 * one another, so they must run in the order of Moment.
 */
#include <gtest/gtest.h>

#include "client/minigames/mission/MissionFixture.hpp"
#include "plime/events/CEventManager.hpp"

namespace client {
namespace {

using plime::EventGame;

TEST_F(MissionTest, ThePauseMenuCoversTheCirclesAndHoldsTheClockWhileTheyGoOnShowingItems) {
    play("mission_1");
    reachCircles();
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    // Read once the menu is open, as the clock may still have moved while it was opening.
    const std::int32_t left = secondsLeft();
    for (int number = 1; number <= circles(); ++number) {
        EXPECT_FALSE(player.reachablePoint(*player.find(circleName(number)))) << "circle " << number << " is covered";
    }
    const std::string first = item(1);
    EXPECT_TRUE(runUntil([&] { return item(1) != first; }, 5000)) << "the circles go on";
    // Five seconds longer than the whole budget, so a clock that went on behind the menu would
    // surely have ended the game.
    runFor((budget() + 5) * 1000);
    EXPECT_FALSE(ended) << "no game ends while its menu is open";
    EXPECT_EQ(secondsLeft(), left);
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    // Longer than two seconds, so that the count of whole seconds must have dropped.
    runFor(2500);
    EXPECT_LT(secondsLeft(), left) << "the clock goes on";
    // Two good circles held together win this rule; neither finger is lifted in between.
    ASSERT_TRUE(holdWhen(true));
    ASSERT_TRUE(holdWhen(true));
    EXPECT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

struct MissionMenuChoiceTest : MissionTest, ::testing::WithParamInterface<Choice> {};

// With fingers down on a good and a wrong circle, their loops playing, the menu's way out leaves nothing behind.
TEST_P(MissionMenuChoiceTest, LeavesWithNoCircleNoSoundAndNoClock) {
    play("mission_2");
    reachCircles();
    const auto good = holdWhen(true);
    const auto wrong = holdWhen(false);
    ASSERT_TRUE(good && wrong);
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.tap(GetParam().button));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
    EXPECT_EQ(sent, std::vector<std::string>{GetParam().sent});
    EXPECT_FALSE(player.find(circleName(1)));
    EXPECT_FALSE(player.find("MENU_PAUSE"));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    // The fingers come up after the game has gone, and its circles must no longer react to them.
    release(*good);
    release(*wrong);
    expectNoClockOutlivesTheGame();
}

// Runs the test once for each way out of the menu, with the event that the way must send.
INSTANTIATE_TEST_SUITE_P(Menu, MissionMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Warning, Instructions, Holding, WinWait, End };

void PrintTo(Moment moment, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must keep the order of Moment.
    constexpr const char* NAMES[] = {"Intro", "Warning", "Instructions", "Holding", "WinWait", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct MissionDeactivationTest : MissionTest, ::testing::WithParamInterface<Moment> {
    /// Plays the step that leads to `moment`.
    void reach(Moment moment) {
        // Each case takes up where the one before it ended, so none can be reached on its own.
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Warning:
                ASSERT_TRUE(player.waitFor("warning_anim"));
                break;
            case Moment::Instructions:
                ASSERT_TRUE(player.tap("warning_anim"));
                ASSERT_TRUE(player.waitShown("start_panel"));
                break;
            case Moment::Holding:
                // Lets the panel stand for a second before the tap that closes it and brings the
                // circles.
                runFor(1000);
                player.tapAt({700, 384});
                ASSERT_TRUE(player.waitShown(circleName(1)));
                ASSERT_TRUE(holdWhen(true));
                break;
            case Moment::WinWait:
                // Holds what is still missing: the Holding step has left one finger down, so a
                // rule that needs two takes one more.
                while (static_cast<int>(pilot().held.size()) < needed()) {
                    ASSERT_TRUE(holdWhen(true));
                }
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
                ASSERT_TRUE(player.tap("bt_next"));
                ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, and still plays to its win.
TEST_P(MissionDeactivationTest, TheGameGoesOnToItsWin) {
    play("mission_1");
    const Moment at = GetParam();
    // Goes through all the steps whatever the parameter, so an interrupted game must still reach
    // its end.
    for (int step = 0; step <= static_cast<int>(Moment::End); ++step) {
        const auto moment = static_cast<Moment>(step);
        reach(moment);
        // A failed ASSERT inside reach leaves only that function, so the test has to stop here
        // itself.
        if (HasFatalFailure()) {
            return;
        }
        if (moment != at) {
            continue;
        }
        // Of the moments tested, only Holding falls while the circles are in play, so it alone
        // expects the menu.
        const bool running = moment == Moment::Holding;
        ASSERT_NO_FATAL_FAILURE(deactivateAndBack(running));
        if (running) {
            // With two circles needed the counter reads 1/2, the same as before the deactivation.
            EXPECT_EQ(counter(), "1/" + std::to_string(needed())) << "the finger still holds its circle";
        }
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

// End is left out, as the game has then already sent its event and nothing remains to be played.
INSTANTIATE_TEST_SUITE_P(Moments, MissionDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Warning, Moment::Instructions, Moment::Holding,
                                           Moment::WinWait));

} // namespace
} // namespace client
