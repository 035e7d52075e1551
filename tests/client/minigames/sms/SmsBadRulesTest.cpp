#include <gtest/gtest.h>

#include <string>

#include "client/minigames/sms/SmsFixture.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added to its variables.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    return ruleWithout(
        id,
        {R"(time="30")", R"(textInstruction="MJ_SMS_INSTRUCTIONS")", R"(pattern="MJ_SMS_GOOD_WORDS_EASY")",
         R"(fake="MJ_SMS_FAKE_WORDS_EASY")", R"(contact="Hypo")", R"(msgContact="MJ_SMS_OPENING_SENTENCE_EASY")",
         R"(frameFriend="3")", R"(pointByWordGoodMental="500")", R"(pointMaxMental="3000")",
         R"(pointBySecondSocial="94")", R"(pointMaxSocial="3000")", R"(percentMistake="40")"},
        drop, extra);
}

struct SmsBadRulesTest : SmsTest, ::testing::WithParamInterface<BadRule> {
    SmsBadRulesTest()
        : SmsTest(foldersWithRules("sms", "mj_sms.clips",
                                   ruleLess("no_pattern", "pattern") + ruleLess("no_contact", "contact") +
                                       ruleLess("no_share", "percentMistake") +
                                       ruleLess("words", "pointMaxSocial", R"(<variable pointMaxSocial="lots"/>)") +
                                       ruleLess("stranger", "frameFriend", R"(<variable frameFriend="9"/>)"))) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(SmsBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Rules, SmsBadRulesTest,
                         ::testing::Values(BadRule{"no_pattern", "pattern"}, BadRule{"no_contact", "contact"},
                                           BadRule{"no_share", "percentMistake"}, BadRule{"words", "pointMaxSocial"},
                                           BadRule{"stranger", "frameFriend"}));

} // namespace
} // namespace client
