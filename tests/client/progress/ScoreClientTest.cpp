/*
 * Checks how the score singleton turns the three axis scores of a day into a balance bonus, and
 * which fields each reset clears. The balance steps come from the shipped rules through dayOf(); a
 * test that skips it works with no steps at all. bonusBalance() changes the total and the zone
 * counts, while getZoneBalance() only looks.
 */
#include <gmock/gmock.h>

#include "client/progress/CScoreClient.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/rules/RulesFixture.hpp"

namespace client {
namespace {

struct ScoreClientTest : RulesTest {
    CScoreClient& dayOf(std::int32_t physic, std::int32_t mental, std::int32_t social) {
        auto& score = CScoreClient::getInstance();
        CGameRulesManager::getInstance().initRules(asset("MJ/gameRules.xml").document_element());
        score.variablesBalance = CGameRulesManager::getInstance().getDayData(0)->variablesBalance;
        score.scorePhysic = physic;
        score.scoreMental = mental;
        score.scoreSocial = social;
        return score;
    }
};

TEST_F(ScoreClientTest, BalanceBonusFollowsTheDistanceToThePhysicAxis) {
    struct Case {
        std::int32_t physic, mental, social;
        const char* key; // nullptr: no zone counted
        std::int32_t zone, bonus, total;
    };
    // The distance is |mental - physic| + |social - physic|, and the first step not below it gives
    // the zone and its coefficient. For 1000/1751/1000 it is 751, past the step of 750, so the
    // coefficient is 2: 3751 * 2 = 7502, total 11253. The zone index starts at 0 but the keys at
    // zone1. Fractions are dropped: 8301 * 0.25 gives 2075.
    for (const Case& c : {
             Case{3000, 2500, 2800, "zone1", 0, 24900, 33200},
             Case{2000, 2000, 2000, "zone1", 0, 18000, 24000},
             Case{1000, 1750, 1000, "zone1", 0, 11250, 15000}, // 750 itself is the lower zone
             Case{1000, 1751, 1000, "zone2", 1, 7502, 11253},
             Case{4000, 2000, 5000, "zone3", 2, 11000, 22000},
             Case{5000, 0, 10000, "zone5", 4, 3750, 18750},
             Case{0, 5000, 5000, "zone5", 4, 2500, 12500}, // mental and social equal still count twice
             Case{8301, 0, 0, nullptr, 5, 0, 8301},
             Case{0, 4151, 4150, "zone5", 4, 2075, 10376},
         }) {
        auto& score = dayOf(c.physic, c.mental, c.social);
        score.bonusBalanceZone.reset();
        EXPECT_EQ(score.getZoneBalance().zone, c.zone) << c.physic << "/" << c.mental << "/" << c.social;
        EXPECT_EQ(score.getZoneBalance().length, 6);
        EXPECT_FALSE(score.bonusBalanceZone) << "looking counts nothing";
        EXPECT_EQ(score.bonusBalance(), c.bonus);
        EXPECT_EQ(score.scoreTotal, c.total);
        if (c.key == nullptr) {
            EXPECT_FALSE(score.bonusBalanceZone);
        } else {
            EXPECT_EQ(score.bonusBalanceZone.value(), (std::map<std::string, std::int32_t>{{c.key, 1}}));
        }
    }
    // Both dayOf() calls return the same object and set the axis scores anew without touching the
    // counts. The last row above left only zone5 counted, so zone1 starts from nothing.
    auto& score = dayOf(10, 10, 10);
    score.bonusBalance();
    dayOf(10, 10, 10).bonusBalance();
    EXPECT_EQ(score.bonusBalanceZone->at("zone1"), 2) << "counts add up over days";
}

TEST_F(ScoreClientTest, ResetsTouchOnlyTheirOwnFields) {
    auto& score = dayOf(100, 200, 300);
    EXPECT_TRUE(std::isnan(score.coefTime));
    score.scoreTotal = 600;
    score.scoreAllDay = 5000;
    score.bonusBalanceZone.emplace();
    score.scoreSocial_ingame = 40;
    score.win = true;
    score.time = 12;
    // Clears the day's scores only. The sum over all days, the zone counts and the current game's
    // values stay, whereas start() further down does the reverse and clears just the game.
    score.resetScoreDay();
    EXPECT_EQ(score.scorePhysic + score.scoreMental + score.scoreSocial + score.scoreTotal, 0);
    EXPECT_EQ(score.coefTime, 0);
    EXPECT_EQ(score.scaleGaugeTime, 1);
    EXPECT_EQ(score.scoreAllDay, 5000);
    EXPECT_TRUE(score.bonusBalanceZone);
    EXPECT_EQ(score.scoreSocial_ingame, 40);
    EXPECT_TRUE(score.win);

    score.scorePhysic = 7;
    score.scoreTotal = 7;
    score.noteSlide = 3;
    score.start();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scorePhysic_ingame, -1);
    EXPECT_EQ(score.scoreMental_ingame, -1);
    EXPECT_EQ(score.scoreSocial_ingame, -1);
    EXPECT_EQ(score.time + score.noteSlide, 0);
    EXPECT_EQ(score.scorePhysic, 7);
    EXPECT_EQ(score.scoreTotal, 7);
}

TEST_F(ScoreClientTest, ASecondOneThrowsAndNoStepsIsAnErrorNotACrash) {
    auto& score = CScoreClient::getInstance();
    EXPECT_THROW(CScoreClient(), std::logic_error);
    score.scoreTotal = 10;
    // No rules were loaded in this test, so there is no step to search. Both calls must answer
    // with zeros, leave the total of 10 alone and log an error.
    EXPECT_EQ(score.bonusBalance(), 0);
    EXPECT_EQ(score.getZoneBalance().length, 0);
    EXPECT_EQ(score.scoreTotal, 10);
    EXPECT_EQ(takeErrors().size(), 2u);
}

} // namespace
} // namespace client
