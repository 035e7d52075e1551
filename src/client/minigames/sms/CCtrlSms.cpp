/*
 * Checks an "sms" rule for all the text-message game needs, then supplies the record and the view
 * that play it. The view relies on these checks and does not repeat them.
 */
#include "client/minigames/sms/CCtrlSms.hpp"

#include <algorithm>
#include <array>

#include "client/config/Constants.hpp"
#include "client/minigames/sms/CGameplaySms.hpp"
#include "client/rules/CSmsRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time",           "frameFriend",         "pointByWordGoodMental",
                             "pointMaxMental", "pointBySecondSocial", "pointMaxSocial",
                             "percentMistake"};
constexpr std::array TEXTS{"textInstruction", "pattern", "fake", "contact", "msgContact"};

} // namespace

CCtrlSms::CCtrlSms() : CCtrlMJ(Constants::SMS) {}

std::shared_ptr<CCommonRulesData> CCtrlSms::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CSmsRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlSms::makeView() const {
    return std::make_shared<CGameplaySms>();
}

// Returns the reason a rule can't be played, or nothing. Missing variables are looked for first,
// as the later tests read them.
std::optional<std::string> CCtrlSms::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    const int friendFrame = m_ruleMJ->intVariable("frameFriend");
    if (friendFrame < 1 || friendFrame > CGameplaySms::FRIENDS) {
        return "frameFriend " + std::to_string(friendFrame) + " is no friend's picture";
    }
    // The cast holds because makeRecord builds a CSmsRulesData. An empty pattern is refused too,
    // since all_of is true over no words.
    const auto& pattern = static_cast<const CSmsRulesData&>(*m_ruleMJ).pattern;
    if (std::all_of(pattern.begin(), pattern.end(), [](const std::string& word) { return word.empty(); })) {
        return std::string("its pattern holds no word");
    }
    return std::nullopt;
}

} // namespace client
