#include "client/minigames/miam/CCtrlMiam.hpp"

#include <array>
#include <cmath>

#include "client/minigames/miam/CGameplayMiam.hpp"
#include "client/rules/CPlainRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time",           "sizeLine",     "framePath",       "pointBySecondPhysic",
                             "pointMaxPhysic", "touchPerfect", "coefPointMental", "pointMaxMental",
                             "objTouchGood"};
constexpr const char* INSTRUCTION = "textInstruction";

} // namespace

std::shared_ptr<CCommonRulesData> CCtrlMiam::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CMiamRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlMiam::makeView() const {
    return std::make_shared<CGameplayMiam>();
}

void CCtrlMiam::createView() {
    if (const auto why = whyUnplayable()) {
        fail(*why);
        return;
    }
    CCtrlMJ::createView();
}

std::optional<std::string> CCtrlMiam::whyUnplayable() const {
    if (!m_ruleMJ->variable(INSTRUCTION)) {
        return "it lacks the variable " + std::string(INSTRUCTION);
    }
    for (const char* name : NUMBERS) {
        if (!m_ruleMJ->variable(name)) {
            return "it lacks the variable " + std::string(name);
        }
        if (!std::isfinite(m_ruleMJ->numberVariable(name))) {
            return "its variable " + std::string(name) + " holds no number";
        }
    }
    if (m_ruleMJ->numberVariable("touchPerfect") <= 0) {
        return std::string("touchPerfect must be above 0");
    }
    const auto layout = m_ruleMJ->intVariable("framePath");
    if (layout < 1 || layout > CGameplayMiam::LAYOUTS) {
        return "framePath is " + std::to_string(layout) + ", not a layout of the game clip";
    }
    return std::nullopt;
}

} // namespace client
