/*
 * Derives seven broken rules from one playable rule, each with a single variable missing or given
 * a bad value, and plays them one by one. The fixture loads all seven for every case; the
 * parameter picks the rule to start and the words its error must hold.
 */
#include <gtest/gtest.h>

#include "client/minigames/boost/BoostFixture.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added to its variables.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    // A variable dropped here and given again in `extra` has its value replaced; with `extra`
    // empty it is simply missing.
    return ruleWithout(id,
                       {R"(time="20")", R"(textInstruction="MJ_REBOOSTE_INSTRUCTIONS")", R"(nameOrgan="hyppo")",
                        R"(pattern="1;4;2;5")", R"(pointBySecondPhysic="100")", R"(pointMaxPhysic="3000")",
                        R"(pointGoodSocial="500")", R"(pointBadSocial="300")", R"(pointMaxSocial="3000")"},
                       drop, extra);
}

struct BoostBadRulesTest : BoostTest, ::testing::WithParamInterface<BadRule> {
    // The bad patterns each break one thing: `1;4;2` has three items, `1;4;7;2` has four but goes
    // past item 6, and `1;;4;2;5` has four real items around an empty one, so it can't fail for
    // being short.
    BoostBadRulesTest()
        : BoostTest(foldersWithRules("boost", "mj_reboost.clips",
                                     ruleLess("no_organ", "nameOrgan") + ruleLess("no_cap", "pointMaxSocial") +
                                         ruleLess("words", "pointBadSocial", R"(<variable pointBadSocial="lots"/>)") +
                                         ruleLess("short", "pattern", R"(<variable pattern="1;4;2"/>)") +
                                         ruleLess("seventh", "pattern", R"(<variable pattern="1;4;7;2"/>)") +
                                         ruleLess("gap", "pattern", R"(<variable pattern="1;;4;2;5"/>)") +
                                         ruleLess("heart", "nameOrgan", R"(<variable nameOrgan="coeur"/>)"))) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(BoostBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

// Each id must match one given to `ruleLess` in the constructor.
INSTANTIATE_TEST_SUITE_P(Rules, BoostBadRulesTest,
                         ::testing::Values(BadRule{"no_organ", "nameOrgan"}, BadRule{"no_cap", "pointMaxSocial"},
                                           BadRule{"words", "pointBadSocial"}, BadRule{"short", "fewer than four"},
                                           BadRule{"seventh", "names 7"}, BadRule{"gap", "an empty item"},
                                           BadRule{"heart", "coeur"}));

} // namespace
} // namespace client
