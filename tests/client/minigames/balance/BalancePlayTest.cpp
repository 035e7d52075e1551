#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "client/minigames/balance/BalanceFixture.hpp"

namespace client {
namespace {

/// A game that ends: how many picks, and when, by a fall or at the time-out.
struct Ending {
    const char* rule;
    int picks;
    /// Seconds left at the fall; -1 for no fall: the game runs to its time-out.
    int fallAt;
    bool win;
    std::int32_t physic;
    std::int32_t social;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.rule << " " << ending.picks << " picks, fall at " << ending.fallAt;
}

struct BalanceEndingTest : BalanceTest, ::testing::WithParamInterface<Ending> {};

// The worked examples: a fall always loses and still scores; the time-out wins on even picks, two or more.
TEST_P(BalanceEndingTest, ScoresAsTheRulesSay) {
    const Ending& ending = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachPlay(ending.rule));
    ASSERT_NO_FATAL_FAILURE(pickTimes(ending.picks));
    if (ending.fallAt >= 0) {
        ASSERT_TRUE(runUntil([&] { return secondsLeft() == ending.fallAt; }, budget() * 1000.0));
        ASSERT_NO_FATAL_FAILURE(fall());
        EXPECT_TRUE(shown("coeur_3"));
        EXPECT_EQ(plays("COEUR_ANIM_3"), 1);
        EXPECT_EQ(playing("MUSIQUE_boucle_jeu_equilibre"), 0) << "the fall stops the music";
    } else {
        ASSERT_TRUE(runUntil([&] { return ended > 0; }, (budget() + 2) * 1000.0));
    }
    EXPECT_EQ(ended, 1);
    const auto& score = CScoreClient::getInstance();
    EXPECT_EQ(score.win, ending.win);
    EXPECT_EQ(score.scorePhysic_ingame, ending.physic);
    EXPECT_EQ(score.scoreSocial_ingame, ending.social);
    ASSERT_TRUE(player.tap("bt_next", 30000));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{}) << "no sound outlives the game";
}

INSTANTIATE_TEST_SUITE_P(Endings, BalanceEndingTest,
                         ::testing::Values(Ending{"balance_3", 3, 6, false, 1125, 2004},
                                           Ending{"balance_9", 4, 2, false, 1500, 2500},
                                           Ending{"balance_3", 2, -1, true, 750, 3000},
                                           Ending{"balance_6", 3, -1, false, 1125, 3000},
                                           Ending{"balance_9", 0, -1, false, 0, 3000}));

TEST_F(BalanceTest, WithoutAnAccelerometerTheGameTimesOutLost) {
    play("balance_3");
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, (budget() + 2) * 1000.0));
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scorePhysic_ingame, 0);
    EXPECT_EQ(score.scoreSocial_ingame, 3000);
}

// The plank follows the change of angle from one reading to the next, from where the art put it, and holds at 28
// degrees; the first reading only records.
TEST_F(BalanceTest, ThePlankFollowsChangesOfTheTiltAndHoldsAtItsLimit) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_3"));
    EXPECT_NEAR(plank()->rotation(), 0, 1e-9);
    angleEachReading({95, 85, 80, 120, 10});
    runFor(2 * READING_MS);
    EXPECT_NEAR(plank()->rotation(), -5, 1e-9) << "90 to 95 to 85";
    EXPECT_EQ(character()->scaleX(), -1) << "mirrored below 0";
    runFor(2 * READING_MS);
    EXPECT_NEAR(plank()->rotation(), 28, 1e-9) << "then 80 and 120: -5 - 5 + 40 held at 28";
    EXPECT_EQ(character()->scaleX(), 1);
    runFor(READING_MS);
    EXPECT_NEAR(plank()->rotation(), -28, 1e-9);
}

// The slide depends on the direction of the tilt only, and a reading with no direction or no number is ignored.
TEST_F(BalanceTest, TheSlideFollowsTheDirectionOnlyAndIgnoresReadingsWithout) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_3"));
    const double speed = rule->numberVariable("speed");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        double y;
        double perReading;
    };
    for (const Case& reading : {Case{0.3, 0.4, -0.6 * speed}, Case{0.03, 0.04, -0.6 * speed},
                                Case{-0.8, 0.6, 0.8 * speed}, Case{0, 0, 0}, Case{nan, 0.5, 0}, Case{0.5, inf, 0}}) {
        SCOPED_TRACE(testing::Message() << reading.x << ", " << reading.y);
        holdStill();
        runFor(READING_MS);
        const double from = position();
        const double angle = plank()->rotation();
        player.tilt(reading.x, reading.y);
        runFor(4 * READING_MS);
        EXPECT_NEAR(position() - from, 4 * reading.perReading, 1e-6);
        if (reading.perReading == 0) {
            EXPECT_EQ(plank()->rotation(), angle);
        }
    }
}

// Picks alternate: passing the left mark twice counts once, and the right item needs the right mark.
TEST_F(BalanceTest, PicksAlternateBetweenTheEnds) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_3"));
    EXPECT_FALSE(rightItemShown());
    ASSERT_NO_FATAL_FAILURE(pickNext());
    EXPECT_TRUE(rightItemShown());
    EXPECT_EQ(plays("Jeu_equilibre_Manette_jeuVideo"), 1);
    EXPECT_EQ(plays("BULLE_PHYSIC"), 1) << "the first pick shows the physic bubble";
    holdAngle(120);
    ASSERT_TRUE(runUntil([&] { return position() > PICK_RIGHT - 60; }));
    holdAngle(60);
    ASSERT_TRUE(runUntil([&] { return position() < PICK_LEFT - 30; }));
    holdStill();
    runFor(READING_MS);
    EXPECT_FALSE(leftItemShown());
    ASSERT_NO_FATAL_FAILURE(pickNext());
    EXPECT_TRUE(leftItemShown());
    EXPECT_EQ(plays("Jeu_equilibre_BALLON"), 1);
    EXPECT_EQ(plays("BANC_joueur_donne_objet_a_poubelle_ou_organe_02"), 1);
    EXPECT_EQ(plays("BULLE_PHYSIC"), 1);
}

// The hearts tell how steep the plank is, each with its beat; at exactly 10 degrees they stay as they were.
TEST_F(BalanceTest, TheHeartsFollowTheSteepness) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_6"));
    struct Step {
        double angle;
        const char* heart;
        int beat1;
        int beat2;
    };
    for (const Step& step : {Step{75, "coeur_1", 1, 0}, Step{66, "coeur_2", 0, 1}, Step{100, "coeur_2", 0, 1},
                             Step{88, "coeur_0", 0, 0}, Step{100, "coeur_0", 0, 0}, Step{102, "coeur_1", 1, 0}}) {
        SCOPED_TRACE(step.angle);
        holdAngle(step.angle);
        runFor(READING_MS);
        for (const char* heart : {"coeur_0", "coeur_1", "coeur_2", "coeur_3"}) {
            EXPECT_EQ(shown(heart), std::string_view(heart) == step.heart) << heart;
        }
        EXPECT_EQ(playing("COEUR_ANIM_1"), step.beat1);
        EXPECT_EQ(playing("COEUR_ANIM_2"), step.beat2);
    }
}

struct CreakCase {
    const char* name;
    std::vector<double> angles;
    int creaks;
};

void PrintTo(const CreakCase& creak, std::ostream* out) {
    *out << creak.name;
}

struct BalanceCreakTest : BalanceTest, ::testing::WithParamInterface<CreakCase> {};

// One creak at most in ten readings, and none while the plank rests at its limit.
TEST_P(BalanceCreakTest, CreaksAreSpacedAndNoneAtTheLimit) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_3"));
    const int before = plays("Jeu_equilibre_grincement_planche_0");
    angleEachReading(GetParam().angles);
    runFor(READING_MS * static_cast<double>(GetParam().angles.size() + 2));
    EXPECT_EQ(plays("Jeu_equilibre_grincement_planche_0") - before, GetParam().creaks);
}

std::vector<double> rocking(int readings) {
    std::vector<double> angles;
    for (int i = 0; i < readings; ++i) {
        angles.push_back(i % 2 == 0 ? 88 : 92);
    }
    return angles;
}

INSTANTIATE_TEST_SUITE_P(Creaks, BalanceCreakTest,
                         ::testing::Values(CreakCase{"Rocking", rocking(40), 4},
                                           CreakCase{"Gentle", {90, 91, 90, 91, 90.5}, 0},
                                           CreakCase{"AtTheLimit", {100, 110, 120, 130, 140, 150, 150, 150}, 1}));

/// Whether readings come in the second when half the gauge is left.
struct BalanceBubbleTest : BalanceTest, ::testing::WithParamInterface<bool> {};

TEST_P(BalanceBubbleTest, TheSocialBubbleShowsAtHalfTimeOnlyOnAReading) {
    ASSERT_NO_FATAL_FAILURE(reachPlay("balance_6"));
    const std::int32_t half = static_cast<std::int32_t>(std::floor(budget() / 2.0 + 0.5));
    ASSERT_TRUE(runUntil([&] { return secondsLeft() == half + 1; }, budget() * 1000.0));
    if (!GetParam()) {
        // Readings with no direction count for nothing.
        player.tilt(0, 0);
    }
    ASSERT_TRUE(runUntil([&] { return secondsLeft() == half - 1; }, 3000));
    EXPECT_EQ(plays("BULLE_SOCIAL"), GetParam() ? 1 : 0);
    holdStill();
    runFor(2000);
    EXPECT_EQ(plays("BULLE_SOCIAL"), GetParam() ? 1 : 0) << "shown once, at half time only";
}

INSTANTIATE_TEST_SUITE_P(Readings, BalanceBubbleTest, ::testing::Bool());

} // namespace
} // namespace client
