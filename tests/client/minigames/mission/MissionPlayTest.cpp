/*
 * Plays shipped mission rules from the warning panel to the score, with holds, releases and waits
 * on a simulated clock. Most tests call play, then reachCircles, then take circles with holdWhen,
 * and read the result from the counter, the circle clips, the sounds and the shared CScoreClient
 * instance. Parameterised suites repeat one scenario over several rules or clip phases, with the
 * expected numbers beside each rule. A hold lasts until its finger is released, so a Hold that a
 * test drops leaves its circle pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/minigames/mission/CCircleMission.hpp"
#include "client/minigames/mission/MissionFixture.hpp"

namespace client {
namespace {

using plime::EventGame;

// The product is truncated, then capped while still a double, so a large one is cut down before
// the cast to an integer. With a coefficient of 119, 44 seconds left and a pointMax of 4000, 5236
// becomes 4000.
std::int32_t expectedPoints(const CMissionRulesData& rule, std::int32_t secondsLeft) {
    const double points = std::trunc(rule.numberVariable("coefPoint") * secondsLeft);
    return static_cast<std::int32_t>(std::min(points, static_cast<double>(rule.intVariable("pointMax"))));
}

struct MissionWinTest : MissionTest, ::testing::WithParamInterface<const char*> {};

// Every shipped rule, with its own circles, items and count: one good hold short of the count wins nothing; the
// last one freezes every circle, and 30 frames later the game is won with the seconds left.
TEST_P(MissionWinTest, ItsCountOfGoodHoldsAtOnceWinsTheSecondsLeft) {
    play(GetParam());
    reachCircles();
    std::vector<Hold> holds;
    // Counting from 1 stops one hold short: a rule that needs 3 gets 2 here, with the counter at
    // 1/3 and then 2/3.
    for (int count = 1; count < needed(); ++count) {
        const auto hold = holdWhen(true);
        ASSERT_TRUE(hold);
        holds.push_back(*hold);
        EXPECT_EQ(counter(), std::to_string(count) + "/" + std::to_string(needed()));
    }
    // Longer than the delay between a win and the end of the game, so a win granted too early
    // would have set ended by now.
    runFor(1500);
    EXPECT_FALSE(ended) << "one hold short of " << needed();
    for (const Hold& hold : holds) {
        EXPECT_EQ(item(hold.circle), target()) << "a held circle keeps its item";
    }
    const auto last = holdWhen(true);
    ASSERT_TRUE(last);
    holds.push_back(*last);
    // Read straight after the winning hold, as the clock check, the points and the elapsed time
    // below are all worked out from this value.
    const std::int32_t left = secondsLeft();
    EXPECT_EQ(counter(), std::to_string(needed()) + "/" + std::to_string(needed()));
    // Goes over the circles nobody holds as well, since the win has to stop them too.
    for (int number = 1; number <= circles(); ++number) {
        EXPECT_EQ(zone(number)->currentFrame(), LEAVING_FRAME) << "circle " << number << " stops";
        EXPECT_FALSE(zone(number)->isPlaying());
    }
    ASSERT_TRUE(player.tap("pause"));
    // Stays inside the 30 frame wait, so the checks that follow see a game that is won but not yet
    // ended.
    runFor(500);
    EXPECT_FALSE(player.find("continuer")) << "the pause button is disarmed";
    EXPECT_FALSE(ended) << "the win waits 30 frames";
    EXPECT_EQ(secondsLeft(), left) << "the clock stopped at the win";
    for (const Hold& hold : holds) {
        release(hold);
    }
    EXPECT_EQ(counter(), std::to_string(needed()) + "/" + std::to_string(needed())) << "releases after it count not";
    ASSERT_TRUE(runUntil([&] { return ended; }, 1000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_TRUE(score.win);
    const std::int32_t points = expectedPoints(*rule, left);
    EXPECT_GT(points, 0);
    EXPECT_EQ(score.scorePhysic_ingame, points);
    EXPECT_EQ(score.scoreMental_ingame, points);
    EXPECT_EQ(score.scoreSocial_ingame, points);
    // The score records the seconds spent, not those left: a budget of 30 with 12 left gives 18.
    EXPECT_EQ(score.time, budget() - left);
}

INSTANTIATE_TEST_SUITE_P(ShippedRules, MissionWinTest,
                         ::testing::Values("mission_1", "mission_2", "mission_3", "mission_4", "mission_5", "mission_6",
                                           "mission_7", "mission_8", "mission_9"));

TEST_F(MissionTest, ABonusOfTimeIsCappedAtPointMax) {
    CScoreClient::getInstance().coefTime = 0.5; // 30 s become 45: 119 x 44 is over 4000
    play("mission_1");
    reachCircles();
    // Both results are dropped without a release, so the two fingers stay down together and make
    // up the count of 2.
    ASSERT_TRUE(holdWhen(true));
    ASSERT_TRUE(holdWhen(true));
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().scoreSocial_ingame, 4000);
}

TEST_F(MissionTest, GoodHoldsOneAfterAnotherNeverWinAndAReleasedCircleGoesOnCycling) {
    play("mission_1"); // needs 2
    reachCircles();
    const auto first = holdWhen(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(counter(), "1/2");
    EXPECT_DOUBLE_EQ(volumeOf(MUSIC), 0.6);
    EXPECT_EQ(playing(std::string(GOOD_LAYER) + "1"), 1);
    release(*first);
    EXPECT_EQ(counter(), "0/2");
    EXPECT_DOUBLE_EQ(volumeOf(MUSIC), 1);
    EXPECT_EQ(playing(std::string(GOOD_LAYER) + "1"), 0);
    // Released, it shows its item for the time that was left, then moves on.
    const std::string shown = item(first->circle);
    // Waiting for the leaving frame first makes the next wait find a new item, since the circle
    // may still be on the shown frame when it is released.
    ASSERT_TRUE(runUntil([&] { return zone(first->circle)->currentFrame() == LEAVING_FRAME; }, 1500));
    ASSERT_TRUE(runUntil([&] { return zone(first->circle)->currentFrame() == SHOWN_FRAME; }, 1500));

    // Three more good holds exceed the 2 that are needed, but each is released before the next, so
    // the counter falls back every time and the game goes on.
    for (int round = 0; round < 3; ++round) {
        const auto next = holdWhen(true);
        ASSERT_TRUE(next);
        EXPECT_EQ(counter(), "1/2");
        runFor(300);
        release(*next);
    }
    EXPECT_FALSE(ended);
    // A second finger on a held circle is ignored, and lifting it lets nothing go.
    const auto hold = holdWhen(true);
    ASSERT_TRUE(hold);
    // Pressed through the player rather than hold(), so the pilot's held set still stands for the
    // first finger alone.
    const auto extra = player.press(circleName(hold->circle));
    ASSERT_TRUE(extra);
    EXPECT_EQ(counter(), "1/2");
    player.release(*extra);
    EXPECT_EQ(counter(), "1/2");
    EXPECT_EQ(zone(hold->circle)->isPlaying(), false) << "still held by the first finger";
    // The first finger is still down, so this one completes the 2 and the game can end.
    ASSERT_TRUE(holdWhen(true));
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

TEST_F(MissionTest, AFingerSlidingOffReleasesItsCircle) {
    play("mission_1");
    reachCircles();
    const auto hold = holdWhen(true);
    ASSERT_TRUE(hold);
    // The slide starts on a circle other than the held one: circle 2 when circle 1 is held,
    // otherwise circle 1.
    ASSERT_TRUE(player.drag(circleName(hold->circle == 1 ? 2 : 1), {700, 130}));
    EXPECT_EQ(counter(), "1/2") << "another finger's slide lets nothing go";
    player.release(hold->finger);
    // The finger was lifted through the player, which bypasses the pilot's release, so its record
    // of held circles is emptied by hand.
    pilot().held.clear();
    EXPECT_EQ(counter(), "0/2");
}

struct Penalty {
    const char* rule;
    std::int32_t seconds;
};

// GoogleTest finds this overload by the argument's namespace and prints the rule's name for the
// parameter instead of its raw bytes.
void PrintTo(const Penalty& penalty, std::ostream* out) {
    *out << penalty.rule;
}

struct MissionPenaltyTest : MissionTest, ::testing::WithParamInterface<Penalty> {};

// A wrong circle takes its whole seconds once, at the touch, and plays its loop while held; held beside a good one
// the count and the music follow the good one alone.
TEST_P(MissionPenaltyTest, AWrongCircleCostsItsSecondsOnceAndLoopsUntilReleased) {
    play(GetParam().rule);
    reachCircles();
    const auto good = holdWhen(true);
    ASSERT_TRUE(good);
    // Finding the circle and pressing it are separate steps here, so that the seconds can be read
    // between them and the wait does not count as part of the penalty.
    const auto wrongCircle = waitShowing(false);
    ASSERT_TRUE(wrongCircle);
    const std::int32_t leftBefore = secondsLeft();
    const auto wrong = hold(*wrongCircle);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(leftBefore - secondsLeft(), GetParam().seconds);
    // The next second is counted afresh: five ticks of 200 ms, the first of which may come at once.
    runFor(700);
    EXPECT_EQ(leftBefore - secondsLeft(), GetParam().seconds) << "taken once";
    EXPECT_EQ(counter(), "1/" + std::to_string(needed()));
    const double shown = rule->numberVariable("timeSwitch");
    const double faster = rule->numberVariable("timeAccelerate");
    // One step of timeAccelerate is taken off for each circle held, good or wrong, hence two steps
    // with both fingers down.
    EXPECT_NEAR(CCircleMission::timeSwitch(), shown - 2 * faster, 1e-9) << "each hold hastens the items";
    EXPECT_EQ(playing(WRONG_LOOP), 1);
    EXPECT_DOUBLE_EQ(volumeOf(MUSIC), 0.6);
    runFor(2000);
    EXPECT_EQ(playing(WRONG_LOOP), 1) << "it loops while held";
    release(*wrong);
    EXPECT_EQ(playing(WRONG_LOOP), 0);
    EXPECT_EQ(counter(), "1/" + std::to_string(needed()));
    release(*good);
    EXPECT_EQ(counter(), "0/" + std::to_string(needed()));
    EXPECT_DOUBLE_EQ(volumeOf(MUSIC), 1);
    // With no circle held the display time is back at the rule's own value, so the haste does not
    // outlast the holds.
    EXPECT_NEAR(CCircleMission::timeSwitch(), shown, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rules, MissionPenaltyTest,
                         ::testing::Values(Penalty{"mission_1", 2}, Penalty{"mission_2", 2}, Penalty{"mission_8", 4}));

struct ShownTime {
    const char* rule;
    platform::Milliseconds ticks;
};

void PrintTo(const ShownTime& shown, std::ostream* out) {
    *out << shown.rule;
}

struct MissionShownTimeTest : MissionTest, ::testing::WithParamInterface<ShownTime> {};

// An item stays whole for `timeSwitch` rounded up to whole 200 ms ticks; the longest of several stays shows it, as
// the first tick may come at any moment after the item is shown.
TEST_P(MissionShownTimeTest, AnItemIsShownForTheTicksThatCoverItsTime) {
    constexpr platform::Milliseconds TICK = 200;
    constexpr platform::Milliseconds FRAME_SLACK = 60;
    play(GetParam().rule);
    reachCircles();
    platform::Milliseconds longest = 0;
    for (int stay = 0; stay < 6; ++stay) {
        // A stay may already be under way when the first round starts. It is then measured short,
        // and taking the longest of six discards it.
        ASSERT_TRUE(runUntil([&] { return zone(1)->currentFrame() == SHOWN_FRAME; }, 3000));
        const platform::Milliseconds from = platform.clock().now();
        ASSERT_TRUE(runUntil([&] { return zone(1)->currentFrame() != SHOWN_FRAME; }, 3000));
        longest = std::max(longest, platform.clock().now() - from);
    }
    // For mission_1, 4 ticks of 200 ms give 800 ms, and the measure may be up to 60 ms off because
    // the frame changes are only seen as the game steps.
    EXPECT_NEAR(longest, GetParam().ticks * TICK, FRAME_SLACK);
}

INSTANTIATE_TEST_SUITE_P(Rules, MissionShownTimeTest,
                         ::testing::Values(ShownTime{"mission_1", 4}, ShownTime{"mission_2", 2},
                                           ShownTime{"mission_3", 3}));

// A press while the clip is between fromFrame and toFrame, both included, must leave it stopped on
// frozenOn. The frozen frame lies outside that range: an item pressed on frames 2 to 5 while
// appearing stops on frame 6.
struct Freeze {
    const char* phase;
    int fromFrame;
    int toFrame;
    int frozenOn;
};

void PrintTo(const Freeze& freeze, std::ostream* out) {
    *out << freeze.phase;
}

struct MissionFreezeTest : MissionTest, ::testing::WithParamInterface<Freeze> {};

// A finger freezes a circle wherever its item is, and the release plays it on from there, to its next item whole.
TEST_P(MissionFreezeTest, AHeldCircleStopsWhereItIsAndGoesOnWhenReleased) {
    play("mission_1");
    reachCircles();
    // Looks the zone up at each call instead of keeping one pointer for the whole test.
    const auto clip = [&] { return zone(1); };
    ASSERT_TRUE(runUntil([&] {
        return clip()->currentFrame() >= GetParam().fromFrame && clip()->currentFrame() <= GetParam().toFrame;
    }));
    const std::string shown = item(1);
    // The qualifier is needed: the new local is already in scope in its own initialiser and hides
    // the method of the same name.
    const auto hold = this->hold(1);
    ASSERT_TRUE(hold);
    EXPECT_EQ(clip()->currentFrame(), GetParam().frozenOn);
    runFor(1500);
    EXPECT_EQ(clip()->currentFrame(), GetParam().frozenOn);
    EXPECT_EQ(item(1), shown);
    release(*hold);
    EXPECT_TRUE(clip()->isPlaying());
    EXPECT_TRUE(runUntil([&] { return clip()->currentFrame() == SHOWN_FRAME; }, 1500));
}

INSTANTIATE_TEST_SUITE_P(Phases, MissionFreezeTest,
                         ::testing::Values(Freeze{"appearing", 2, 5, 6},
                                           Freeze{"leaving", 9, 11, MissionTest::LEAVING_FRAME}));

TEST_F(MissionTest, TheTimeOutLosesWithNothingOnAnyAxisAndNoSoundOutlivesIt) {
    play("mission_1");
    reachCircles();
    // A circle is left held through the time out, so its sounds are among those that must have
    // stopped at the end.
    ASSERT_TRUE(holdWhen(true));
    // Allows two seconds beyond the budget, in milliseconds, for the end to be reported.
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget() + 2) * 1000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scorePhysic_ingame, 0);
    EXPECT_EQ(score.scoreMental_ingame, 0);
    EXPECT_EQ(score.scoreSocial_ingame, 0);
    EXPECT_EQ(score.time, budget());
    EXPECT_FALSE(player.find(circleName(1))) << "the game is removed with its circles";
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

TEST_F(MissionTest, APenaltyThatLeavesUnderASecondLosesAtOnce) {
    play("mission_1"); // 2 s a wrong hold
    reachCircles();
    // With 2 seconds left, a penalty of 2 leaves nothing on the clock.
    ASSERT_TRUE(runUntil([&] { return secondsLeft() == 2; }, budget() * 1000));
    ASSERT_TRUE(holdWhen(false));
    // Checked with no further run of the clock: the touch itself has to end the game, unlike a
    // win, which waits.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().scorePhysic_ingame, 0);
    EXPECT_FALSE(player.find(circleName(1)));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

TEST_F(MissionTest, TheWarningPanelMustBeTappedBeforeTheInstructionsAndTheClock) {
    play("mission_3");
    ASSERT_TRUE(player.waitFor("warning_anim"));
    EXPECT_EQ(playing(WARNING_SOUND), 1);
    // Ten seconds without a tap show that the panel does not give way by itself.
    runFor(10000);
    EXPECT_FALSE(player.find("start_panel"));
    EXPECT_FALSE(player.find("jauge_anime"));
    EXPECT_FALSE(player.find(circleName(1)));
    // A value the game would not leave there, so the 0 read after the tap proves that the tap
    // reset this axis.
    CScoreClient::getInstance().scoreMental_ingame = -1;
    ASSERT_TRUE(player.tap("warning_anim"));
    EXPECT_EQ(playing(WARNING_SOUND), 0);
    EXPECT_EQ(playing(MUSIC), 1);
    EXPECT_EQ(CScoreClient::getInstance().scoreMental_ingame, 0) << "the mission scores all three axes";
    ASSERT_TRUE(player.waitGone("warning_anim"));
    ASSERT_TRUE(player.waitShown("start_panel"));
    EXPECT_FALSE(player.find(circleName(1))) << "circles come when the instructions end";
    EXPECT_EQ(counter(), "0/3");
    const auto icon = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("target_icon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->currentLabel(), target());
}

} // namespace
} // namespace client
