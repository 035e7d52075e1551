#include <gtest/gtest.h>

#include <string>

#include "client/minigames/start/StartFixture.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added to its variables.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    return ruleWithout(id,
                       {R"(time="15")", R"(textInstruction="MJ_DEMARRE_INSTRUCTIONS")", R"(min_red="0.5")",
                        R"(max_red="0.9")", R"(min_green="0.7")", R"(max_green="0.9")", R"(pointPhysic="3000")",
                        R"(pointMental="3000")", R"(timePenaltyMental="3")", R"(pointTimePenaltyMental="100")"},
                       drop, extra);
}

struct StartBadRulesTest : StartTest, ::testing::WithParamInterface<BadRule> {
    StartBadRulesTest()
        : StartTest(
              foldersWithRules("start", "mj_demarre.clips",
                               ruleLess("no_green", "max_green") + ruleLess("no_penalty", "pointTimePenaltyMental") +
                                   ruleLess("words", "pointMental", R"(<variable pointMental="lots"/>)") +
                                   ruleLess("upside_down", "min_red", R"(<variable min_red="1.5"/>)") +
                                   ruleLess("negative", "min_green", R"(<variable min_green="-1"/>)") +
                                   ruleLess("no_time", "timePenaltyMental", R"(<variable timePenaltyMental="0"/>)"))) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(StartBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Rules, StartBadRulesTest,
                         ::testing::Values(BadRule{"no_green", "max_green"},
                                           BadRule{"no_penalty", "pointTimePenaltyMental"},
                                           BadRule{"words", "pointMental"}, BadRule{"upside_down", "max_red"},
                                           BadRule{"negative", "min_green"}, BadRule{"no_time", "timePenaltyMental"}));

// A penalty steeper than the points there are leaves the mental points at 0, not below.
struct StartSteepTest : StartTest {
    StartSteepTest()
        : StartTest(
              foldersWithRules("start", "mj_demarre.clips",
                               ruleLess("steep", "timePenaltyMental", R"(<variable timePenaltyMental="0.01"/>)"))) {}
};

TEST_F(StartSteepTest, MentalPointsNeverGoBelowZero) {
    play("steep");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_NO_FATAL_FAILURE(waitForGreen(1, 2));
    player.tapAt(TAP);
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 3000));
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scorePhysic_ingame, 3000);
    EXPECT_EQ(score().scoreMental_ingame, 0);
}

} // namespace
} // namespace client
