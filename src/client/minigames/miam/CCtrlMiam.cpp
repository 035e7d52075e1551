/*
 * Supplies the path game's own rule record and view, and refuses a rule the view could not play.
 */
#include "client/minigames/miam/CCtrlMiam.hpp"

#include <array>

#include "client/minigames/miam/CGameplayMiam.hpp"
#include "client/rules/CPlainRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time",           "sizeLine",     "framePath",       "pointBySecondPhysic",
                             "pointMaxPhysic", "touchPerfect", "coefPointMental", "pointMaxMental",
                             "objTouchGood"};
constexpr std::array TEXTS{"textInstruction"};

} // namespace

std::shared_ptr<CCommonRulesData> CCtrlMiam::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CMiamRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlMiam::makeView() const {
    return std::make_shared<CGameplayMiam>();
}

// Returns the reason for refusing a rule, or nothing when it can be played. Missing variables are
// looked for first, since the later checks read their values.
std::optional<std::string> CCtrlMiam::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    // calculateScore divides by this number.
    if (m_ruleMJ->numberVariable("touchPerfect") <= 0) {
        return std::string("touchPerfect must be above 0");
    }
    // The layout is both a frame of the game clip and the suffix of its children's names.
    const auto layout = m_ruleMJ->intVariable("framePath");
    if (layout < 1 || layout > CGameplayMiam::LAYOUTS) {
        return "framePath is " + std::to_string(layout) + ", not a layout of the game clip";
    }
    return std::nullopt;
}

} // namespace client
