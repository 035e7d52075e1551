#include <gtest/gtest.h>

#include "client/minigames/balance/BalanceFixture.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added to its variables.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    return ruleWithout(id,
                       {R"(time="15")", R"(textInstruction="MJ_EQUILIBRE_INSTRUCTIONS")", R"(speed="50")",
                        R"(frame_item1="1")", R"(frame_item2="2")", R"(item_point="375")", R"(maxPhysic="3000")",
                        R"(malusTime="166")", R"(maxSocial="3000")"},
                       drop, extra);
}

struct BalanceBadRulesTest : BalanceTest, ::testing::WithParamInterface<BadRule> {
    BalanceBadRulesTest()
        : BalanceTest(foldersWithRules("balance", "mj_equilibre.clips",
                                       ruleLess("no_speed", "speed") + ruleLess("no_malus", "malusTime") +
                                           ruleLess("no_text", "textInstruction") +
                                           ruleLess("still", "speed", R"(<variable speed="0"/>)") +
                                           ruleLess("words", "item_point", R"(<variable item_point="many"/>)") +
                                           ruleLess("item_7", "frame_item2", R"(<variable frame_item2="7"/>)"))) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(BalanceBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Rules, BalanceBadRulesTest,
                         ::testing::Values(BadRule{"no_speed", "speed"}, BadRule{"no_malus", "malusTime"},
                                           BadRule{"no_text", "textInstruction"}, BadRule{"still", "speed"},
                                           BadRule{"words", "item_point"}, BadRule{"item_7", "frame_item2"}));

} // namespace
} // namespace client
