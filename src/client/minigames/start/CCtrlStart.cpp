/*
 * Checks a "start" rule for the traffic-light game, then supplies the record and the view that
 * play it. The view draws its phases and divides by a rule's number without testing them again, so
 * the bounds are settled here.
 */
#include "client/minigames/start/CCtrlStart.hpp"

#include <array>

#include "client/config/Constants.hpp"
#include "client/minigames/start/CGameplayStart.hpp"
#include "client/rules/CPlainRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time",        "min_red",           "max_red",
                             "min_green",   "max_green",         "pointPhysic",
                             "pointMental", "timePenaltyMental", "pointTimePenaltyMental"};
constexpr std::array TEXTS{"textInstruction"};
/// The bounds of each phase of the light, low first.
constexpr std::array<std::array<const char*, 2>, 2> PHASES{{{"min_red", "max_red"}, {"min_green", "max_green"}}};

} // namespace

CCtrlStart::CCtrlStart() : CCtrlMJ(Constants::START) {}

std::shared_ptr<CCommonRulesData> CCtrlStart::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CStartRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlStart::makeView() const {
    return std::make_shared<CGameplayStart>();
}

// Returns the first reason found against the rule, or nothing. Missing variables come first,
// because the tests below read them as numbers.
std::optional<std::string> CCtrlStart::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    // Testing only the low bound against 0 is enough, since the high one may not lie below it.
    // Equal bounds pass: 2 and 2 give a phase of fixed length.
    for (const auto& [low, high] : PHASES) {
        if (m_ruleMJ->numberVariable(low) < 0) {
            return std::string(low) + " is below 0";
        }
        if (m_ruleMJ->numberVariable(low) > m_ruleMJ->numberVariable(high)) {
            return std::string(low) + " is above " + high;
        }
    }
    // The penalty divides by it.
    if (m_ruleMJ->numberVariable("timePenaltyMental") <= 0) {
        return std::string("timePenaltyMental is not above 0");
    }
    return std::nullopt;
}

} // namespace client
