/*
 * Supplies the common controller with the boost game's record and view, and vets the rule before
 * play. The vetting goes from the variables to the pattern's length, its items and the organ, and
 * the first failure is the reason returned.
 */
#include "client/minigames/boost/CCtrlBoost.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "client/config/Constants.hpp"
#include "client/minigames/boost/CGameplayBoost.hpp"
#include "client/rules/CBoostRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time",           "pointBySecondPhysic", "pointMaxPhysic", "pointGoodSocial",
                             "pointBadSocial", "pointMaxSocial"};
constexpr std::array TEXTS{"textInstruction", "nameOrgan", "pattern"};

// The whole text must be one number in range: "3" passes, while "3a" ends early and an empty text
// or " 3" fails to parse.
bool isItem(const std::string& text) {
    int item = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), item);
    return error == std::errc() && end == text.data() + text.size() && item >= CGameplayBoost::FIRST_ITEM &&
           item <= CGameplayBoost::LAST_ITEM;
}

} // namespace

CCtrlBoost::CCtrlBoost() : CCtrlMJ(Constants::BOOST) {}

std::shared_ptr<CCommonRulesData> CCtrlBoost::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CBoostRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlBoost::makeView() const {
    return std::make_shared<CGameplayBoost>();
}

std::optional<std::string> CCtrlBoost::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    // The cast relies on makeRecord, which builds a CBoostRulesData.
    const auto& pattern = static_cast<const CBoostRulesData&>(*m_ruleMJ).pattern;
    // The queue fills its four places before the game starts.
    if (pattern.size() < CGameplayBoost::PLACES) {
        return std::string("its pattern has fewer than four items");
    }
    const auto wrong = std::find_if_not(pattern.begin(), pattern.end(), isItem);
    if (wrong != pattern.end()) {
        return "its pattern names " + (wrong->empty() ? std::string("an empty item") : *wrong) + ", no item 1 to 6";
    }
    // Read without a test because nameOrgan is among TEXTS, checked at the top.
    const std::string organ = *m_ruleMJ->variable("nameOrgan");
    if (!CGameplayBoost::isOrgan(organ)) {
        return "no organ " + organ;
    }
    return std::nullopt;
}

} // namespace client
