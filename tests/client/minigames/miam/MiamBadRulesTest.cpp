#include <gtest/gtest.h>

#include "client/minigames/miam/MiamFixture.hpp"

namespace client {
namespace {

constexpr const char* LAYOUT = R"(<variable framePath="1"/>)";

/// A playable rule less the variable that `drop` names and its layout, with `extra` added.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    return ruleWithout(id,
                       {R"(time="15")", R"(textInstruction="MJ_TRACER_INSTRUCTIONS")", R"(sizeLine="20")",
                        R"(pointBySecondPhysic="202")", R"(pointMaxPhysic="3000")", R"(touchPerfect="200")",
                        R"(coefPointMental="9000")", R"(pointMaxMental="3000")", R"(objTouchGood="0")"},
                       drop, extra);
}

struct MiamBadRulesTest : MiamTest, ::testing::WithParamInterface<BadRule> {
    MiamBadRulesTest()
        : MiamTest(foldersWithRules(
              "miam", "mj_miam.clips",
              ruleLess("no_size", "sizeLine", LAYOUT) + ruleLess("no_layout", "") +
                  ruleLess("layout_4", "", R"(<variable framePath="4"/>)") +
                  ruleLess("no_text", "textInstruction", LAYOUT) +
                  ruleLess("words", "touchPerfect", LAYOUT + std::string(R"(<variable touchPerfect="a"/>)")))) {}
};

// Such a rule is logged as an error naming what it lacks, and left as a quit is, before anything shows.
TEST_P(MiamBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Rules, MiamBadRulesTest,
                         ::testing::Values(BadRule{"no_size", "sizeLine"}, BadRule{"no_layout", "framePath"},
                                           BadRule{"layout_4", "framePath is 4"}, BadRule{"no_text", "textInstruction"},
                                           BadRule{"words", "touchPerfect"}));

} // namespace
} // namespace client
