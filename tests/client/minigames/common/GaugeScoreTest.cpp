/*
 * Runs the score recap on a virtual clock and checks what it leaves in the shared score record,
 * which sounds it plays and how long it takes. A case first seeds that record and starts the
 * recap, then taps through to the next step. Results are read from the score singleton, not from
 * the display, so they are valid only once the recap has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/common/CGaugeScore.hpp"
#include "client/progress/CScoreClient.hpp"
#include "support/HeadlessAudio.hpp"

namespace client {
namespace {

// Differs from 0, which is a score: an axis holding this value is neither animated nor added to
// the day.
constexpr std::int32_t UNSCORED = -1;

struct Axes {
    std::int32_t physic;
    std::int32_t mental;
    std::int32_t social;
};

/// The recap on the fixture's art, with the shipped sounds and the shipped day's balance steps.
struct GaugeScoreTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        load({"sound/sound_common.clips", "MJ/fixture/mj_fixture.clips"});
        startDay();
    }

    /// The day's totals before the game, the game's points, then the recap to its "next_step".
    void recap(Axes day, Axes game, bool won, bool mission, std::int32_t maxPoint = 3000) {
        auto& score = CScoreClient::getInstance();
        score.scorePhysic = day.physic;
        score.scoreMental = day.mental;
        score.scoreSocial = day.social;
        score.setScoreTotal();
        score.scorePhysic_ingame = game.physic;
        score.scoreMental_ingame = game.mental;
        score.scoreSocial_ingame = game.social;
        score.win = won;
        gauge = std::make_shared<CGaugeScore>();
        // Attached before the animation starts, so that no "next step" can be missed.
        gauge->addEventListener(EventClient::NEXT_STEP, *gauge, [this](runtime::Event&) { ++next; });
        gauge->init(maxPoint, mission);
        plime::CLayerManager::getInstance().addChild(gauge, Constants::LAYER_GAME);
        gauge->startAnim();
    }
    /// Taps the next button once it shows, past the end panel of a won mission; the time it took.
    platform::Milliseconds finish(bool endPanel = false) {
        // Counts from this call, not from the start of the recap: time a case runs beforehand is
        // left out.
        const platform::Milliseconds from = platform.clock().now();
        if (endPanel) {
            // The end panel takes its tap from its frame 20.
            EXPECT_TRUE(runUntil([&] {
                return plime::CLayerManager::getInstance().getLayer(Constants::LAYER_POPUP)->numChildren() > 0;
            }));
            // At 30 frames a second this is 30 frames, enough to pass frame 20.
            runFor(1000);
            player.tapAt({714, 396});
        }
        EXPECT_TRUE(player.tap("bt_next", 30000));
        EXPECT_TRUE(runUntil([&] { return next == 1; }));
        return platform.clock().now() - from;
    }
    // Matches the exact name and also finds sounds that have already ended.
    bool played(const std::string& name) {
        const auto& plays = platform.audio().plays();
        return std::any_of(plays.begin() + static_cast<std::ptrdiff_t>(since), plays.end(),
                           [&](const auto& play) { return play.name == name; });
    }

    std::shared_ptr<CGaugeScore> gauge;
    // `finish` waits for exactly 1, so a case that runs several recaps must set this back to 0
    // before each.
    int next = 0;
    /// Plays before this one are another case's.
    std::size_t since = 0;
};

TEST_F(GaugeScoreTest, TheGamesPointsFlowIntoTheDayAxisByAxis) {
    recap({1000, 2000, 3000}, {2000, UNSCORED, 3000}, true, false);
    const auto took = finish();
    const auto& score = CScoreClient::getInstance();
    EXPECT_EQ(score.scorePhysic, 3000);
    EXPECT_EQ(score.scoreMental, 2000) << "an unscored axis is left alone";
    EXPECT_EQ(score.scoreSocial, 6000);
    EXPECT_EQ(score.scoreTotal, 11000);
    EXPECT_TRUE(played("PERFECT")) << "3000 is the rule's maximum";
    EXPECT_TRUE(played("apparition_chiffre_sur_balance"));
    EXPECT_TRUE(played("CHIFFRE_BLEU_grossi_puis_brille"));
    // 20 frames, two axes of 57, then the shine's 45.
    EXPECT_NEAR(took, (20 + 2 * 57 + 45) * 1000 / 30.0, 400);
    for (const auto* sound : platform.audio().playing()) {
        EXPECT_NE(sound->name, "EQUILIBROMETRE_BOUCLE_SAUF_MISSION") << "the next button ends every loop";
    }
}

TEST_F(GaugeScoreTest, AGameWithNoPointsPlaysTheGameOverLoopAndShowsTheButtonAtOnce) {
    recap({1000, 1000, 1000}, {0, 0, UNSCORED}, false, false);
    const auto took = finish();
    EXPECT_TRUE(played("TABLEAU_SCORE_GAME_OVER"));
    EXPECT_FALSE(played("CHIFFRE_BLEU_grossi_puis_brille"));
    EXPECT_LT(took, 1500);
    EXPECT_EQ(CScoreClient::getInstance().scoreTotal, 3000);
}

TEST_F(GaugeScoreTest, ATapSkipsTheAxesNotYetStarted) {
    recap({0, 0, 0}, {1000, 1000, 1000}, true, false);
    // 30 frames: past the 20 of the opening and 10 into the first axis, so that axis is under way
    // when the tap comes.
    runFor(1000);
    player.tapAt({700, 200});
    const auto took = finish();
    EXPECT_EQ(CScoreClient::getInstance().scoreTotal, 3000);
    // The first axis has 47 frames left, about 1570 ms; a second one would add 1900 ms and break
    // the limit. The total above still holds the points of all three axes.
    EXPECT_LT(took, 2500) << "only the first axis animates";
    EXPECT_FALSE(played("CHIFFRE_BLEU_grossi_puis_brille")) << "no shine after a skip";
}

TEST_F(GaugeScoreTest, AWonMissionAddsTheBonusOfItsBalanceZone) {
    struct Case {
        Axes day;
        Axes mission;
        std::int32_t total;
        bool jackpot;
    };
    for (const Case& c :
         {Case{{5000, 5000, 5000}, {1000, 1000, 1000}, 72000, true},
          Case{{8000, 4000, 3000}, {1000, 1000, 1000}, 22500, false}, Case{{9000, 0, 0}, {1000, 0, 0}, 10000, false}}) {
        SCOPED_TRACE(c.total);
        // The cases share one fixture and one audio log, so each starts its own window of plays.
        since = platform.audio().plays().size();
        next = 0;
        recap(c.day, c.mission, true, true, 4000);
        finish(true);
        EXPECT_EQ(CScoreClient::getInstance().scoreTotal, c.total);
        EXPECT_EQ(played("JACKpot"), c.jackpot);
        // Must come before the next `recap` replaces the pointer; otherwise the old recap would
        // stay on the layer with its own next button.
        gauge->dispose();
        plime::CLayerManager::getInstance().removeChild(*gauge);
    }
}

TEST_F(GaugeScoreTest, ALostMissionEmptiesTheDay) {
    // `recap` does not set this total, so it is seeded here, and not with zero, to show that the
    // loss clears it.
    CScoreClient::getInstance().scoreAllDay = 50000;
    recap({6000, 5000, 4000}, {0, 0, 0}, false, true, 4000);
    finish();
    const auto& score = CScoreClient::getInstance();
    EXPECT_EQ(score.scorePhysic + score.scoreMental + score.scoreSocial, 0);
    EXPECT_EQ(score.scoreTotal, 0);
    EXPECT_EQ(score.scoreAllDay, 0);
    EXPECT_TRUE(played("TABLEAU_ECHEC_score_bleu_degringole_a_zero"));
}

} // namespace
} // namespace client
