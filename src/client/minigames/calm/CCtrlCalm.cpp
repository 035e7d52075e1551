/*
 * Supplies the common controller with the calm game's rules record, its view and the test that
 * decides whether a rule can be played. The name lists hold the variables that the view reads from
 * the rule while it runs, so a variable newly read there belongs in them as well.
 */
#include "client/minigames/calm/CCtrlCalm.hpp"

#include <array>

#include "client/config/Constants.hpp"
#include "client/minigames/calm/CGameplayCalm.hpp"
#include "client/rules/CPlainRulesData.hpp"

namespace client {
namespace {

constexpr std::array TEXTS{"textInstruction", "textInstructionTouch"};
constexpr std::array NUMBERS{"time",
                             "bg_frame",
                             "increaseCircleSize",
                             "increaseCircleFrame",
                             "decreaseCircleSize",
                             "decreaseCircleFrame",
                             "activityMinMicro",
                             "increaseTouchCircleSize",
                             "increaseTouchCircleFrame",
                             "decreaseTouchCircleSize",
                             "decreaseTouchCircleFrame",
                             "circle1_PointCalm",
                             "circle2_PointCalm",
                             "circle3_PointCalm",
                             "pointCalm_Frame",
                             "pointCalmNeed",
                             "stepCalm1",
                             "stepCalm2",
                             "stepCalm3",
                             "pointBySecondPhysic",
                             "pointMaxPhysic",
                             "pointMalusMental",
                             "pointMaxPMental"};
// Counted by frames: an interval of none would never come round, and the circle would never move or score.
constexpr std::array INTERVALS{"increaseCircleFrame", "decreaseCircleFrame", "increaseTouchCircleFrame",
                               "decreaseTouchCircleFrame", "pointCalm_Frame"};

} // namespace

CCtrlCalm::CCtrlCalm() : CCtrlMJ(Constants::CALM) {}

std::shared_ptr<CCommonRulesData> CCtrlCalm::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CCalmRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlCalm::makeView() const {
    return std::make_shared<CGameplayCalm>();
}

// Gives the first reason found, or nullopt for a playable rule. The test for missing variables
// runs first, so the later ones read only values known to be there. A rule with pointCalm_Frame at
// 0, for example, is refused with "pointCalm_Frame is under 1 frame".
std::optional<std::string> CCtrlCalm::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    for (const char* interval : INTERVALS) {
        if (m_ruleMJ->intVariable(interval) < 1) {
            return std::string(interval) + " is under 1 frame";
        }
    }
    // Timeline frames count from 1, and the view sends the background clip straight to this one
    // with gotoAndStop.
    if (m_ruleMJ->intVariable("bg_frame") < 1) {
        return std::string("bg_frame is under 1");
    }
    return std::nullopt;
}

} // namespace client
