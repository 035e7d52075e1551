/*
 * Supplies the runner game's rule record and view, and decides whether a rule can be played.
 */
#include "client/minigames/runner/CCtrlRunner.hpp"

#include <algorithm>
#include <array>

#include "client/config/Constants.hpp"
#include "client/minigames/runner/CGameplayRunner.hpp"
#include "client/rules/CRunnerRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{
    "time",          "speed_1", "speed_2", "speed_3", "pointBySecondPhysic", "pointMaxPhysic", "pointByFriendSocial",
    "pointMaxSocial"};
constexpr std::array TEXTS{"textInstruction", "pattern"};
// An obstacle added here also needs a crash sound, which the view looks up by name without testing
// the result.
constexpr std::array ITEMS{"PROPS_PLOT", "PROPS_SEWERS", "PROPS_TRASHCAN", "PROPS_NPC"};

} // namespace

CCtrlRunner::CCtrlRunner() : CCtrlMJ(Constants::RUNNER) {}

std::shared_ptr<CCommonRulesData> CCtrlRunner::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CRunnerRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlRunner::makeView() const {
    return std::make_shared<CGameplayRunner>();
}

// Gives the first reason against playing the rule, or nullopt when there is none.
std::optional<std::string> CCtrlRunner::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    // The cast is unchecked and relies on makeRecord having built the record; it comes after the
    // test for missing variables.
    const auto& pattern = static_cast<const CRunnerRulesData&>(*m_ruleMJ).pattern;
    if (pattern.empty()) {
        return std::string("its pattern is empty");
    }
    for (const auto& item : pattern) {
        if (std::find(ITEMS.begin(), ITEMS.end(), item) == ITEMS.end()) {
            return "its pattern names " + (item.empty() ? std::string("an empty item") : item) + ", no road item";
        }
    }
    return std::nullopt;
}

} // namespace client
