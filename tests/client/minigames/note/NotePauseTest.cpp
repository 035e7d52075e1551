/*
 * Plays the note mini-game through interruptions: the pause menu opened and closed, the menu's
 * ways out, and a deactivation at each step of a game. The tests share the fixture's scripted
 * player, virtual clock and `ended` and `sent` records, and each first drives the game to a known
 * state. The deactivation test walks the `Moment` steps in order, where later steps use the finger
 * and the sheet that earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/minigames/note/NoteFixture.hpp"
#include "plime/events/CEventManager.hpp"

namespace client {
namespace {

using plime::EventGame;

TEST_F(NoteTest, ThePauseMenuCoversTheDeskAndHoldsTheClock) {
    play("note_1");
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    ASSERT_NO_FATAL_FAILURE(writeSheet());
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    for (const char* covered : {"bt_tap", "bt_slide", "drop_zone"}) {
        EXPECT_FALSE(player.reachablePoint(*player.find(covered))) << covered << " is covered";
    }
    // Five seconds more than the whole budget: a clock still running under the menu would end the
    // game here.
    runFor((budget() + 5) * 1000);
    EXPECT_FALSE(ended) << "no game ends while its menu is open";
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    ASSERT_TRUE(dragSheet(FRIEND));
    // Counted from the resume, the end has to come within one budget plus a second, with the pause
    // adding nothing to it.
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget() + 1) * 1000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

struct NoteMenuChoiceTest : NoteTest, ::testing::WithParamInterface<Choice> {};

// With a sheet in the finger and the class loop playing, the menu's way out leaves nothing behind.
TEST_P(NoteMenuChoiceTest, LeavesWithNoSheetNoSoundAndNoClock) {
    play("note_4");
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    ASSERT_NO_FATAL_FAILURE(writeSheet());
    const auto finger = holdSheetAt(AWAY);
    ASSERT_TRUE(finger);
    ASSERT_TRUE(player.find("SHEET_WRITTEN"));
    ASSERT_NO_FATAL_FAILURE(leaveByMenu(GetParam()));
    EXPECT_FALSE(player.find("SHEET_WRITTEN"));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    // The finger lifts after its game has gone; the sounds are read again below, so a late
    // reaction to the lift or to the clock would show.
    player.release(*finger);
    expectNoClockOutlivesTheGame();
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menu, NoteMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Instructions, Writing, Dragging, Passed, End };

void PrintTo(Moment moment, std::ostream* out) {
    // Indexed by the enum's value, so the names must keep the order of `Moment`.
    constexpr const char* NAMES[] = {"Intro", "Instructions", "Writing", "Dragging", "Passed", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct NoteDeactivationTest : NoteTest, ::testing::WithParamInterface<Moment> {
    // Set by the Dragging step and used by the Passed step, which moves and lifts this same
    // finger.
    std::optional<int> finger;

    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Instructions:
                ASSERT_TRUE(runUntil([&] { return instructionsOrWriting(); }));
                break;
            case Moment::Writing:
                ASSERT_NO_FATAL_FAILURE(reachWriting());
                ASSERT_NO_FATAL_FAILURE(writeSheet());
                // One tap on the next sheet, so that a deactivation here falls on a sheet partly
                // written.
                ASSERT_TRUE(player.tap("bt_tap"));
                break;
            case Moment::Dragging:
                finger = holdSheetAt(AWAY);
                ASSERT_TRUE(finger);
                break;
            case Moment::Passed:
                platform.input().after(0).touchMove(*finger, FRIEND.x, FRIEND.y);
                runFor(100);
                player.release(*finger);
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended; }, (budget() + 5) * 1000));
                ASSERT_TRUE(player.tap("bt_next", 30000));
                ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, and still plays to its win.
TEST_P(NoteDeactivationTest, TheGameGoesOnToItsWin) {
    play("note_1");
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment >= Moment::Writing; });
    // A failed assertion inside `reach` returns from `reach` alone, so the test has to stop itself
    // here.
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().noteSlide, 1);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, NoteDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Instructions, Moment::Writing, Moment::Dragging,
                                           Moment::Passed));

} // namespace
} // namespace client
