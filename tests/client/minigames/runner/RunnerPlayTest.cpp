/*
 * Plays whole runner games through the fixture, steering by plan while the clock runs, and checks
 * levels, speeds, scores, poses and sounds. The first tests cover a perfect game, a greeting
 * missed by a jump, a fall and a time-out. The later ones interrupt the road with the pause menu
 * or a deactivation, then either play on to a win or leave and check that nothing goes on.
 * Steering has to be repeated inside the wait conditions, since a single call taps only if an
 * obstacle is near at that instant.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/minigames/runner/RunnerFixture.hpp"
#include "plime/events/CEventManager.hpp"

namespace client {
namespace {

using plime::EventGame;

// Reads the last character as the level, so "run3" gives 3. An empty run counts as 0, which leaves
// a running maximum unchanged.
int levelOf(const std::string& run) {
    return run.empty() ? 0 : run.back() - '0';
}

// One rule to play and the number of friends a perfect game greets in it.
struct Perfect {
    const char* rule;
    int friends;
};

// GoogleTest finds this by argument-dependent lookup and prints the rule's id in place of the raw
// bytes of the struct.
void PrintTo(const Perfect& perfect, std::ostream* out) {
    *out << perfect.rule;
}

struct RunnerPerfectTest : RunnerTest, ::testing::WithParamInterface<Perfect> {};

// Clearing every obstacle and greeting every friend reaches the top level, catches the bus and pays the full social
// score; the physic score is the seconds left at the bus, at its rate, capped.
TEST_P(RunnerPerfectTest, WinsWithEveryFriendGreetedAndLeavesNoSound) {
    play(GetParam().rule);
    reachRoad();
    // Both values are gathered during the run, because the level and the bus are passing states
    // that a check after the end could miss.
    int highest = 0;
    bool busCame = false;
    ASSERT_TRUE(runUntil(
        [&] {
            steer(Plan::Perfect);
            highest = std::max(highest, levelOf(view().currentRun()));
            const auto bus = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(player.find("spawn_bus"));
            // Once seen, the bus stays recorded even if its container is emptied later. Exactly
            // one child is required, so two buses at once would not count.
            busCame = busCame || (bus && bus->numChildren() == 1);
            return ended > 0;
        },
        40000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_TRUE(score.win);
    EXPECT_EQ(view().friendsGreeted(), GetParam().friends);
    EXPECT_EQ(score.scoreSocial_ingame, 3000);
    EXPECT_EQ(score.scoreMental_ingame, -1);
    const int rate = variable("pointBySecondPhysic");
    EXPECT_GT(score.scorePhysic_ingame, 0);
    // Below the cap the score must be whole seconds times the rate: at a rate of 100, 1700 passes
    // and 1750 fails. The cap is accepted separately because it need not be a multiple.
    EXPECT_TRUE(score.scorePhysic_ingame == 3000 || score.scorePhysic_ingame % rate == 0) << score.scorePhysic_ingame;
    EXPECT_EQ(highest, 3);
    EXPECT_TRUE(busCame);
    ASSERT_TRUE(player.tap("bt_next", 20000));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 5000));
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    // Checked last, after the score screen has been left, so that a second end arriving late would
    // also be caught.
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, RunnerPerfectTest,
                         ::testing::Values(Perfect{"runner_1", 2}, Perfect{"runner_4", 3}, Perfect{"runner_7", 4}));

// runner_7 opens with three obstacles, then a friend, then a bollard.
TEST_F(RunnerTest, AFriendJumpedOverIsAngryAndAFallDropsToTheFirstLevel) {
    play("runner_7");
    reachRoad();
    ASSERT_TRUE(runUntil(
        [&] {
            // Steering comes before the check, so the opening obstacles are jumped and the wait
            // stops as soon as the friend is the current item.
            steer(Plan::Perfect);
            return item() && item()->isFriend();
        },
        20000));
    EXPECT_EQ(view().currentRun(), "run3");
    EXPECT_EQ(view().speedProps(), variable("speed_3"));
    EXPECT_EQ(view().speedBackground(), 9);
    // Holding the friend itself keeps its state readable after it leaves the road, and lets the
    // next item be told apart from it.
    const auto met = item();
    ASSERT_TRUE(runUntil(
        [&] {
            steer(Plan::JumpEverything);
            return met->checkState;
        },
        5000));
    // The item has been dealt with but was not touched: the jump carried the runner over the
    // friend, so no greeting is counted.
    EXPECT_FALSE(met->collision);
    EXPECT_EQ(met->mc->currentLabel(), "angry");
    EXPECT_EQ(view().friendsGreeted(), 0);
    EXPECT_EQ(view().currentRun(), "run3") << "no level change";

    // Into the bollard at the top level.
    ASSERT_TRUE(runUntil([&] { return item() && item() != met; }, 5000));
    // Nothing steers from here on, so no tap comes and the runner meets the bollard on the ground.
    const auto bollard = item();
    EXPECT_EQ(bollard->name(), "PROPS_PLOT");
    ASSERT_TRUE(runUntil([&] { return bollard->collision; }, 5000));
    EXPECT_EQ(character()->currentLabel(), "fall");
    EXPECT_EQ(playing("CHOC_coeur_plot"), 1);
    EXPECT_GT(bollard->mc->currentFrame(), 1) << "the bollard plays its knock";
    // Items move towards smaller x. An equal x after 200 ms therefore shows a halted road, and a
    // smaller one after the fall shows it moving again.
    const double stopped = bollard->x();
    runFor(200);
    EXPECT_EQ(bollard->x(), stopped) << "the world stops during the fall";
    // The wait names "run1" and not the current run, because the fall must cost both levels at
    // once and not just one.
    ASSERT_TRUE(runUntil([&] { return character()->currentLabel() == "run1"; }, 2000));
    EXPECT_EQ(view().speedProps(), variable("speed_1"));
    EXPECT_EQ(view().speedBackground(), 5);
    EXPECT_EQ(playing("COEUR_RUN_01_Correspond_a_4_fois_la_boucle"), 1);
    EXPECT_LT(bollard->x(), stopped) << "and goes on";
}

// Never jumping, the heart falls at every obstacle and the clock runs out first: a loss, with nothing scored, that
// the bus does not overturn.
TEST_F(RunnerTest, ATimeOutLosesWithNoPointsAndTheBusNeverEndsItAfterwards) {
    play("runner_7");
    reachRoad();
    // This plan makes steer() return before it measures any gap, so it never taps.
    ASSERT_TRUE(runRoad(Plan::HitEverything));
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scoreSocial_ingame, 0);
    EXPECT_EQ(score.scorePhysic_ingame, 0);
    // Leaves time for a bus to arrive after the loss; the end count and the result must both stay
    // as they were.
    runFor(8000);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(score.win);
}

// The wait under the menu is longer than the game's whole time, so a clock that kept running would
// end the game. The item's position is compared across that wait, then again after the resume,
// when it must have moved on.
TEST_F(RunnerTest, ThePauseMenuCoversTheRoadAndHoldsEverythingUntilContinued) {
    play("runner_1");
    reachRoad();
    runFor(300);
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*player.find("bt_empty"))) << "the menu covers the jump area";
    const auto held = item();
    ASSERT_TRUE(held);
    const double at = held->x();
    // The variable is in seconds and the wait in milliseconds: a time of 30 gives 35000, five
    // seconds past the limit.
    runFor((variable("time") + 5) * 1000);
    EXPECT_EQ(ended, 0) << "no game ends while its menu is open";
    EXPECT_EQ(held->x(), at);
    EXPECT_EQ(character()->currentLabel(), "idle");
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    runFor(200);
    EXPECT_LT(held->x(), at);
    EXPECT_EQ(character()->currentLabel(), view().currentRun());
    ASSERT_TRUE(runRoad(Plan::Perfect));
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

struct RunnerMenuChoiceTest : RunnerTest, ::testing::WithParamInterface<Choice> {};

// With the last item on the road and the bus on its way, the menu's way out leaves nothing behind.
TEST_P(RunnerMenuChoiceTest, LeavesWithNoSoundNoBusAndNoClock) {
    play("runner_1");
    reachRoad();
    const auto last = static_cast<int>(rule->pattern.size());
    int seen = 0;
    // Keeping the previous item alive means a new one cannot be allocated at its address, so
    // comparing pointers counts each item once. Gaps with no item leave it unchanged.
    std::shared_ptr<CRunnerProps> previous;
    ASSERT_TRUE(runUntil(
        [&] {
            steer(Plan::Perfect);
            if (item() && item() != previous) {
                previous = item();
                ++seen;
            }
            return seen == last;
        },
        30000));
    ASSERT_NO_FATAL_FAILURE(leaveByMenu(GetParam()));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    // Outlasts the full game time, so that a clock or a bus left running would have raised the end
    // count by then.
    runFor((variable("time") + 5) * 1000);
    EXPECT_EQ(ended, 0) << "neither the clock nor the bus outlives the game";
}

INSTANTIATE_TEST_SUITE_P(Menu, RunnerMenuChoiceTest, MENU_CHOICES);

/// Steps of one game; a deactivation comes after the step named.
enum class Moment { Intro, Instructions, Road, MidJump, Bus };

void PrintTo(Moment moment, std::ostream* out) {
    // Indexed by the enum's value, so the names must stay in the order of the enumerators.
    constexpr const char* NAMES[] = {"Intro", "Instructions", "Road", "MidJump", "Bus"};
    *out << NAMES[static_cast<int>(moment)];
}

// Each step assumes that the earlier ones were reached, so they are called in enum order. A failed
// assertion leaves only reach(), and the caller has to check for it before going on.
struct RunnerDeactivationTest : RunnerTest, ::testing::WithParamInterface<Moment> {
    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Instructions:
                ASSERT_TRUE(player.waitShown("start_panel", 10000));
                break;
            case Moment::Road:
                runFor(1000);
                player.tapAt({700, 384});
                ASSERT_TRUE(runUntil([&] { return item() != nullptr; }, 5000));
                break;
            case Moment::MidJump: {
                bool tapped = false;
                ASSERT_TRUE(runUntil(
                    [&] {
                        // The short circuit stops steering after the first tap, so the jump under
                        // test is the only one asked for here.
                        tapped = tapped || steer(Plan::Perfect);
                        return tapped;
                    },
                    10000));
                // Goes far enough into the jump for the pose to show, and the check makes sure
                // that the deactivation will cut a jump and not a run.
                runFor(150);
                ASSERT_EQ(character()->currentLabel(), "jump");
                break;
            }
            case Moment::Bus:
                ASSERT_TRUE(runUntil(
                    [&] {
                        steer(Plan::Perfect);
                        const auto bus =
                            std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(player.find("spawn_bus"));
                        return bus && bus->numChildren() > 0;
                    },
                    30000));
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, finishes a cut pose, and still
// plays to its win with every sound gone at the end.
TEST_P(RunnerDeactivationTest, TheGameGoesOnToItsWin) {
    play("runner_1");
    const Moment at = GetParam();
    // For MidJump this goes through Intro, Instructions, Road and MidJump in turn; Bus is left
    // out.
    for (int step = 0; step <= static_cast<int>(at); ++step) {
        reach(static_cast<Moment>(step));
        if (HasFatalFailure()) {
            return;
        }
    }
    // The menu is expected only on the road. With the bus already there, as before the road, the
    // game must come back without one.
    const bool running = at == Moment::Road || at == Moment::MidJump;
    ASSERT_NO_FATAL_FAILURE(deactivateAndBack(running));
    if (running) {
        runFor(100);
        if (at == Moment::MidJump) {
            EXPECT_EQ(character()->currentLabel(), "jump") << "the cut jump plays on";
            // The pose returns to the current run only when the jump is over, so the collision
            // check that follows covers the whole jump.
            ASSERT_TRUE(runUntil([&] { return character()->currentLabel() == view().currentRun(); }, 2000));
            EXPECT_FALSE(item() && item()->collision) << "and clears the obstacle";
        } else {
            EXPECT_EQ(character()->currentLabel(), view().currentRun());
        }
    }
    // A game interrupted in its intro or instructions has no item yet, so it is first brought to
    // the road.
    if (at < Moment::Road) {
        reach(Moment::Road);
    }
    ASSERT_TRUE(runRoad(Plan::Perfect));
    EXPECT_TRUE(CScoreClient::getInstance().win);
    ASSERT_TRUE(player.tap("bt_next", 20000));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 5000));
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, RunnerDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Instructions, Moment::Road, Moment::MidJump,
                                           Moment::Bus));

// A pause that cuts a fall short plays it out after the resume: back to the first level, running, a tap jumps.
TEST_F(RunnerTest, AFallCutByThePauseEndsAtTheResume) {
    play("runner_1");
    reachRoad();
    // No steering here: the runner keeps going until it hits an item, and the pause then comes
    // during the fall.
    ASSERT_TRUE(runUntil([&] { return item() && item()->collision; }, 10000));
    ASSERT_EQ(character()->currentLabel(), "fall");
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    EXPECT_EQ(character()->currentLabel(), "fall");
    ASSERT_TRUE(runUntil([&] { return character()->currentLabel() == "run1"; }, 1000));
    // The label alone would not show that control is back; a tap that starts a jump does.
    player.tapAt(JUMP_TAP);
    runFor(100);
    EXPECT_EQ(character()->currentLabel(), "jump");
}

} // namespace
} // namespace client
