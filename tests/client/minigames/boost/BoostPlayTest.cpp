#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "client/minigames/boost/BoostFixture.hpp"
#include "client/minigames/boost/CGameplayBoost.hpp"
#include "client/minigames/common/Pilot.hpp"

namespace client {
namespace {

/// Who gets what: the player's way of sorting.
enum class Sort { Perfect, AllTrash, AllBuddy };

bool toBuddy(Sort sort, int item) {
    switch (sort) {
        case Sort::Perfect:
            return BoostTest::isGood(item);
        case Sort::AllTrash:
            return false;
        case Sort::AllBuddy:
            return true;
    }
    return false;
}

struct Outcome {
    const char* rule;
    Sort sort;
    /// Seconds on the clock when the last item is thrown.
    std::int32_t secondsAtLast;
    int good;
    int bad;
    bool win;
    std::int32_t social;
    std::int32_t physic;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    constexpr const char* SORTS[] = {"perfect", "all to the bin", "all to the buddy"};
    *out << outcome.rule << " " << SORTS[static_cast<int>(outcome.sort)] << " at " << outcome.secondsAtLast << " s";
}

struct BoostOutcomeTest : BoostTest, ::testing::WithParamInterface<Outcome> {};

// The Part's worked examples, played by touches: the last drop ends the game with both axes capped, on a win as on a
// loss, and the clock keeps the seconds it showed.
TEST_P(BoostOutcomeTest, TheLastDropScoresTheCountsAndTheSecondsLeft) {
    const Outcome& expected = GetParam();
    CScoreClient::getInstance().coefTime = 0;
    play(expected.rule);
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_NO_FATAL_FAILURE(sortAll([&](int item) { return toBuddy(expected.sort, item); }, expected.secondsAtLast));
    EXPECT_FALSE(ended) << "35 frames pass between the last drop and the end";
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_EQ(score.win, expected.win);
    EXPECT_EQ(score.scoreSocial_ingame, expected.social);
    EXPECT_EQ(score.scorePhysic_ingame, expected.physic);
    EXPECT_EQ(score.scoreMental_ingame, -1);
    EXPECT_EQ(plays("JINGLE_DEF_0"), expected.good) << "a jingle for each good item given";
    EXPECT_EQ(plays("BANC_LOSE"), expected.bad + (expected.sort == Sort::AllTrash ? 6 : 0))
        << "a sigh for each bad item given and each good one thrown away";
    EXPECT_EQ(queued(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, BoostOutcomeTest,
                         ::testing::Values(Outcome{"boost_2", Sort::Perfect, 16, 6, 0, true, 3000, 3000},
                                           Outcome{"boost_5", Sort::Perfect, 5, 7, 0, true, 3000, 1670},
                                           Outcome{"boost_8", Sort::Perfect, 2, 9, 0, true, 3000, 1380},
                                           Outcome{"boost_2", Sort::AllTrash, 10, 0, 0, true, 0, 1880},
                                           Outcome{"boost_8", Sort::AllBuddy, 1, 9, 9, true, 0, 690},
                                           Outcome{"boost_5", Sort::AllBuddy, 4, 7, 8, false, 203, 1336}));

struct BoostPilotTest : BoostTest, ::testing::WithParamInterface<const char*> {};

// The days' pilot sorts every item right and fast enough to cap both axes, with no time bonus from the alarm clock.
TEST_P(BoostPilotTest, ThePilotWinsEveryPoint) {
    CScoreClient::getInstance().coefTime = 0;
    play(GetParam());
    const auto pilot = makePilot("boost", *this, player, controller);
    ASSERT_TRUE(pilot);
    ASSERT_NO_FATAL_FAILURE(pilot->win());
    const auto& score = CScoreClient::getInstance();
    EXPECT_TRUE(score.win);
    EXPECT_EQ(score.scoreSocial_ingame, 3000);
    EXPECT_EQ(score.scorePhysic_ingame, 3000);
    const auto& view = static_cast<const CGameplayBoost&>(*controller->view());
    EXPECT_EQ(view.badPoints(), 0);
    const auto all = items();
    EXPECT_EQ(view.goodPoints(), std::count_if(all.begin(), all.end(), &isGood));
}

INSTANTIATE_TEST_SUITE_P(Rules, BoostPilotTest, ::testing::Values("boost_2", "boost_5", "boost_8"));

// Each drop shows its own reaction and stops the last one's loop at the next grab.
TEST_F(BoostTest, EachDropHasItsReactionAndTheNextGrabEndsIt) {
    play("boost_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    // The pattern starts 1, 2, 4: an apple to the bin, water to the buddy, an energy drink to the buddy.
    ASSERT_NO_FATAL_FAILURE(throwFront(false));
    EXPECT_TRUE(clip("drop_trashcan/sad")) << "the bin heaves up the apple";
    EXPECT_EQ(playing("Poubelle_vomie_boucle"), 1);
    ASSERT_NO_FATAL_FAILURE(throwFront(true));
    EXPECT_EQ(playing("Poubelle_vomie_boucle"), 0) << "the grab stopped the loop";
    EXPECT_FALSE(clip("drop_trashcan/sad"));
    EXPECT_TRUE(clip("drop_trashcan/idle"));
    EXPECT_TRUE(clip("drop_buddy/hyppo_happy"));
    EXPECT_FALSE(clip("drop_buddy/hyppo_idle"));
    EXPECT_EQ(plays("BANC_hyppo_content_0"), 1);
    ASSERT_NO_FATAL_FAILURE(throwFront(true));
    EXPECT_TRUE(clip("drop_buddy/hyppo_sad"));
    EXPECT_EQ(plays("BANC_hyppo_enerve_0"), 1);
    const auto grab = player.press("zoneTouch");
    ASSERT_TRUE(grab);
    runFor(100);
    EXPECT_EQ(plays("BANC_hyppo_enerve_0"), 1);
    EXPECT_EQ(playingWithPrefix({"BANC_hyppo_enerve"}), std::vector<std::string>{}) << "the grab hushed it";
    EXPECT_TRUE(clip("drop_buddy/hyppo_idle"));
    player.release(*grab);
    runFor(SLIDE_MS);
}

// A lift inside the touch area goes by the side the item is on; leaving the area lets go at once.
TEST_F(BoostTest, ALiftOrATouchOutReleasesTowardsTheSideOfTheItem) {
    play("boost_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(player.drag("zoneTouch", AWAY_LEFT, THROW_MS));
    runFor(SLIDE_MS);
    EXPECT_TRUE(clip("drop_trashcan/sad")) << "lifted left of the middle: to the bin";
    const auto finger = player.press("zoneTouch");
    ASSERT_TRUE(finger);
    for (int step = 1; step <= 10; ++step) {
        platform.input().after(0).touchMove(*finger, 700 + 60 * step, 500);
        runFor(20);
    }
    runFor(SLIDE_MS);
    EXPECT_TRUE(clip("drop_buddy/hyppo_happy")) << "out of the area on the right, it went to the buddy";
    player.release(*finger);
    runFor(100);
    EXPECT_EQ(plays("BANC_joueur_donne_objet"), 2) << "one release each";
}

TEST_F(BoostTest, ATimeOutLosesWithNoPointsAndASlideThenCountsNothing) {
    play("boost_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(runUntil([&] { return secondsLeft() == 1; }, (budget() + 1) * 1000));
    // Released as the last second runs out.
    runFor(700);
    ASSERT_TRUE(player.drag("zoneTouch", TO_BUDDY, THROW_MS));
    ASSERT_TRUE(runUntil([&] { return ended; }, 1000));
    runFor(SLIDE_MS);
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scoreSocial_ingame, 0);
    EXPECT_EQ(score.scorePhysic_ingame, 0);
    EXPECT_EQ(plays("JINGLE_DEF_0"), 0) << "the slide that ended late counted nothing";
    EXPECT_EQ(ended, 1);
}

// The whole game to its score gauge: nothing of it sounds after it has gone.
TEST_F(BoostTest, AWonGameEndsWithItsScoreGaugeAndLeavesNoSound) {
    play("boost_2");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    // The last item given is bad: its lament loops until the game cleans up.
    ASSERT_NO_FATAL_FAILURE(sortAll([](int item) { return isGood(item) || item == 5; }));
    ASSERT_TRUE(runUntil([&] { return ended; }, 2000));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    ASSERT_TRUE(player.tap("bt_next", 30000));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

} // namespace
} // namespace client
