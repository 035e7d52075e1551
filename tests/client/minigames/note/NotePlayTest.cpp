/*
 * Checks what the note game makes of touches: the share of a sheet each tap writes, the drag to
 * the friend or back to the stock, and the scores at the time-out. The tests reach the blank
 * sheet, write and pass through the fixture's pilot, then let the virtual clock run out and read
 * the result from the shared score state. Clip frames serve as the measure of progress: frame 2 of
 * the notes is a blank sheet, and the stock shows its number of sheets plus one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/minigames/note/NoteFixture.hpp"

namespace client {
namespace {

// One row of play and its expected score. In note_4 a sheet is worth 429 on each axis: three
// passed give 1287, while seven written would give 3003 and are capped at 3000.
struct Outcome {
    const char* rule;
    int written;
    int passed;
    bool win;
    std::int32_t mental;
    std::int32_t social;
    /// The day's time bonus: at 30 frames a second a sheet takes nearly 4 s to write, so seven need more than the
    /// rule's 20 s.
    double coefTime = 0;
    const char* voice = "";
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.rule << " written " << outcome.written << " passed " << outcome.passed;
}

struct NoteOutcomeTest : NoteTest, ::testing::WithParamInterface<Outcome> {};

// Sheets written and passed by touches; at the time-out the result and both capped axes are in the score state.
TEST_P(NoteOutcomeTest, TheTimeOutScoresWhatWasWrittenAndPassed) {
    const Outcome& expected = GetParam();
    // Set before `play`, so that the game starts with the bonus already in the score state.
    CScoreClient::getInstance().coefTime = expected.coefTime;
    play(expected.rule);
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    for (int sheet = 0; sheet < expected.written; ++sheet) {
        ASSERT_NO_FATAL_FAILURE(writeSheet());
    }
    for (int sheet = 0; sheet < expected.passed; ++sheet) {
        ASSERT_TRUE(dragSheet(FRIEND));
        runFor(100);
    }
    const int onStock = expected.written - expected.passed;
    // Seven written and none passed show frame 6, the cap; seven written and three passed leave
    // four, frame 5; an empty stock is frame 1.
    EXPECT_EQ(stock()->currentFrame(), std::min(onStock, 5) + 1) << "the stock shows at most five";
    EXPECT_FALSE(ended) << "the game runs until the time is up";
    // The bonus stretches the clock by its own factor: a coefficient of 1 doubles the budget, and
    // one second of margin is added.
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget() * (1 + expected.coefTime) + 1) * 1000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_EQ(score.win, expected.win);
    EXPECT_EQ(score.scoreMental_ingame, expected.mental);
    EXPECT_EQ(score.scoreSocial_ingame, expected.social);
    EXPECT_EQ(score.noteSlide, expected.passed);
    EXPECT_EQ(score.scorePhysic_ingame, -1);
    EXPECT_EQ(plays("FEUILLE_pose_a_cote"), expected.written);
    // One thank-you voice for each sheet passed, from the organ that belongs to the rule.
    EXPECT_EQ(plays(expected.voice), expected.passed);
}

INSTANTIATE_TEST_SUITE_P(Rules, NoteOutcomeTest,
                         ::testing::Values(Outcome{"note_1", 1, 1, true, 500, 500, 0, "ESTOMAC_recoit_note0"},
                                           Outcome{"note_1", 7, 0, false, 3000, 0, 1, "ESTOMAC_recoit_note0"},
                                           Outcome{"note_4", 7, 3, true, 3000, 1287, 1, "INTESTIN_recoit_note0"},
                                           Outcome{"note_7", 2, 1, false, 858, 429, 0, "CERVEAU_recoit_note0"}));

// `perSheet` is the number of taps that fills one sheet, the last one included.
struct Taps {
    const char* rule;
    int perSheet;
};

void PrintTo(const Taps& taps, std::ostream* out) {
    *out << taps.rule;
}

struct NoteTapsTest : NoteTest, ::testing::WithParamInterface<Taps> {};

TEST_P(NoteTapsTest, EachTapWritesItsShareOfTheSheet) {
    play(GetParam().rule);
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    const int step = 100 / rule->intVariable("nbTouchWriting");
    // Stops one tap short of a full sheet. In note_1 a tap writes 8 frames, so the twelfth ends on
    // 2 + 12 * 8 = 98 and the thirteenth has to fill it; in note_4 the step is 7 and the
    // fourteenth ends on 100.
    for (int tap = 1; tap < GetParam().perSheet; ++tap) {
        ASSERT_TRUE(player.tap("bt_tap"));
        // Each tap is left to play out, as the frame is exact only once the clip has stopped.
        ASSERT_TRUE(runUntil([&] { return !notes()->isPlaying(); }, 1000));
        EXPECT_EQ(notes()->currentFrame(), 2 + tap * step) << "tap " << tap;
    }
    EXPECT_EQ(plays("CRAYON_0"), GetParam().perSheet - 1);
    EXPECT_EQ(plays("FEUILLE_pose_a_cote"), 0);
    ASSERT_TRUE(player.tap("bt_tap"));
    ASSERT_TRUE(runUntil([&] { return plays("FEUILLE_pose_a_cote") == 1; }, 1000)) << "the last tap fills it";
    // Frame 2 means one sheet on the stock and, for the notes, a blank sheet ready again.
    ASSERT_TRUE(runUntil([&] { return stock()->currentFrame() == 2 && notes()->currentFrame() == 2; }, 2000));
    EXPECT_FALSE(player.find("SHEET_WRITTEN"));
}

INSTANTIATE_TEST_SUITE_P(Rules, NoteTapsTest,
                         ::testing::Values(Taps{"note_1", 13}, Taps{"note_4", 15}, Taps{"note_7", 15}));

// Dragging: held on the friend it passes before the finger lifts; let go elsewhere it slides back to the stock.
TEST_F(NoteTest, ASheetPassesOnTheFriendAndSlidesBackElsewhere) {
    play("note_1");
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    ASSERT_NO_FATAL_FAILURE(writeSheet());
    ASSERT_TRUE(player.drag("bt_slide", AWAY));
    EXPECT_EQ(stock()->currentFrame(), 1) << "the sheet in the finger is off the stock";
    ASSERT_TRUE(player.waitGone("SHEET_WRITTEN", 1000)) << "it slides back";
    EXPECT_EQ(stock()->currentFrame(), 2);
    // A sheet let go elsewhere draws no voice from the friend.
    EXPECT_EQ(plays("ESTOMAC"), 0);

    const auto finger = player.press("bt_slide");
    ASSERT_TRUE(finger);
    // Ten even moves in a straight line to the friend, the fifth at (983, 555). The 40 ms between
    // them is longer than a frame at 30 a second, so the game sees the sheet on its way.
    for (int step = 1; step <= 10; ++step) {
        platform.input().after(0).touchMove(*finger, 906 + (FRIEND.x - 906) * step / 10.0,
                                            690 + (FRIEND.y - 690) * step / 10.0);
        runFor(40);
    }
    EXPECT_FALSE(player.find("SHEET_WRITTEN")) << "passed before the lift";
    EXPECT_EQ(plays("ESTOMAC_recoit_note0"), 1);
    player.release(*finger);
    runFor(500);
    EXPECT_EQ(stock()->currentFrame(), 1);
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget() + 1) * 1000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
    // The lift over the friend, after the sheet has passed, must not count it a second time.
    EXPECT_EQ(CScoreClient::getInstance().noteSlide, 1);
}

TEST_F(NoteTest, ASheetHeldAtTheTimeOutIsRemovedAndNotPassed) {
    play("note_1");
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    ASSERT_NO_FATAL_FAILURE(writeSheet());
    const auto finger = holdSheetAt(AWAY);
    ASSERT_TRUE(finger);
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget() + 1) * 1000));
    runFor(100);
    EXPECT_FALSE(player.find("SHEET_WRITTEN"));
    // The finger is still down after the end: moving it onto the friend must neither pass a sheet
    // nor sound the voice.
    platform.input().after(0).touchMove(*finger, FRIEND.x, FRIEND.y);
    runFor(200);
    player.release(*finger);
    runFor(500);
    EXPECT_FALSE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().noteSlide, 0);
    EXPECT_EQ(plays("ESTOMAC_recoit_note0"), 0);
}

// The whole game to its score gauge: nothing of it sounds after it has gone.
TEST_F(NoteTest, AWonGameEndsWithItsScoreGaugeAndLeavesNoSound) {
    play("note_1");
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    ASSERT_NO_FATAL_FAILURE(writeSheet());
    ASSERT_TRUE(dragSheet(FRIEND));
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget() + 1) * 1000));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    ASSERT_TRUE(player.tap("bt_next", 30000));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
    // Compared as a whole list, so a second event would fail as much as a missing one.
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

} // namespace
} // namespace client
