#include "client/minigames/runner/CCtrlRunner.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/config/Constants.hpp"
#include "client/minigames/runner/CGameplayRunner.hpp"
#include "client/rules/CRunnerRulesData.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/tools/CWaiter.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{
    "time",          "speed_1", "speed_2", "speed_3", "pointBySecondPhysic", "pointMaxPhysic", "pointByFriendSocial",
    "pointMaxSocial"};
constexpr std::array TEXTS{"textInstruction", "pattern"};
constexpr std::array ITEMS{"PROPS_PLOT", "PROPS_SEWERS", "PROPS_TRASHCAN", "PROPS_NPC"};

} // namespace

CCtrlRunner::CCtrlRunner() : CCtrlMJ(Constants::RUNNER) {}

std::shared_ptr<CCommonRulesData> CCtrlRunner::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CRunnerRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlRunner::makeView() const {
    return std::make_shared<CGameplayRunner>();
}

void CCtrlRunner::createView() {
    if (const auto why = whyUnplayable()) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "runner {} cannot be played: {}", m_idMJ, *why);
        // Next frame, as the base leaves, so that the day listens by then.
        plime::CWaiter::wait(whileAlive(*this, [this] { dispatchEventWith(plime::EventGame::CLOSE_GAME); }));
        return;
    }
    CCtrlMJ::createView();
}

std::optional<std::string> CCtrlRunner::whyUnplayable() const {
    for (const char* name : TEXTS) {
        if (!m_ruleMJ->variable(name)) {
            return "it lacks the variable " + std::string(name);
        }
    }
    for (const char* name : NUMBERS) {
        if (!m_ruleMJ->variable(name)) {
            return "it lacks the variable " + std::string(name);
        }
        if (!std::isfinite(m_ruleMJ->numberVariable(name))) {
            return "it holds no number in the variable " + std::string(name);
        }
    }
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
