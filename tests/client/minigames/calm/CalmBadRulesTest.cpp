/*
 * Plays five calm rules that each have one faulty variable and expects each to be refused.
 * ruleLess builds them from one complete set of variables, the fixture puts all five in the game's
 * rules, and each parameter then picks one by its id.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/minigames/calm/CalmFixture.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added to its variables.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    // The set has to be complete and valid apart from `drop`, or a rule would be refused for
    // another reason than the one tested. Its figures agree with what CalmPlayTest measures for
    // calm_3: by touch the circle grows 0.02 every 3 frames and shrinks 0.005 every 5, and a win
    // with 10 s left after 2 malus scores 10 x 200 = 2000 and 3000 - 2 x 250 = 2500.
    return ruleWithout(id,
                       {R"(time="22")",
                        R"(bg_frame="1")",
                        R"(textInstruction="MJ_SOUFFLE_INSTRUCTIONS")",
                        R"(textInstructionTouch="MJ_SOUFFLE_TOUCH_INSTRUCTIONS")",
                        R"(increaseCircleSize="0.02")",
                        R"(increaseCircleFrame="3")",
                        R"(decreaseCircleSize="0.002")",
                        R"(decreaseCircleFrame="10")",
                        R"(activityMinMicro="3")",
                        R"(increaseTouchCircleSize="0.02")",
                        R"(increaseTouchCircleFrame="3")",
                        R"(decreaseTouchCircleSize="0.005")",
                        R"(decreaseTouchCircleFrame="5")",
                        R"(circle1_PointCalm="3")",
                        R"(circle2_PointCalm="2.5")",
                        R"(circle3_PointCalm="2")",
                        R"(pointCalm_Frame="8")",
                        R"(pointCalmNeed="90")",
                        R"(stepCalm1="10")",
                        R"(stepCalm2="35")",
                        R"(stepCalm3="55")",
                        R"(pointBySecondPhysic="200")",
                        R"(pointMaxPhysic="3000")",
                        R"(pointMalusMental="250")",
                        R"(pointMaxPMental="3000")"},
                       drop, extra);
}

// Two of the rules simply lack their variable. The other three drop the good value and add a bad
// one in its place: 0 for pointCalm_Frame and bg_frame, and a word for stepCalm2.
struct CalmBadRulesTest : CalmTest, ::testing::WithParamInterface<BadRule> {
    CalmBadRulesTest()
        : CalmTest(foldersWithRules(
              "calm", "mj_calm.clips",
              ruleLess("no_touch_text", "textInstructionTouch") + ruleLess("no_need", "pointCalmNeed") +
                  ruleLess("no_interval", "pointCalm_Frame", R"(<variable pointCalm_Frame="0"/>)") +
                  ruleLess("words", "stepCalm2", R"(<variable stepCalm2="many"/>)") +
                  ruleLess("no_bg", "bg_frame", R"(<variable bg_frame="0"/>)"))) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(CalmBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

// Each id has to match one given to ruleLess in the fixture's constructor, and the second string
// is the variable that was dropped or replaced there.
INSTANTIATE_TEST_SUITE_P(Rules, CalmBadRulesTest,
                         ::testing::Values(BadRule{"no_touch_text", "textInstructionTouch"},
                                           BadRule{"no_need", "pointCalmNeed"},
                                           BadRule{"no_interval", "pointCalm_Frame"}, BadRule{"words", "stepCalm2"},
                                           BadRule{"no_bg", "bg_frame"}));

} // namespace
} // namespace client
