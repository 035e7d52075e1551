#include "client/minigames/alarm_clock/CCtrlAlarmClock.hpp"

#include <array>
#include <cmath>

#include "client/config/Settings.hpp"
#include "client/minigames/alarm_clock/CGameplayAlarmClock.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time", "speed", "coefZone1", "coefZone2", "coefZone3"};
constexpr const char* INSTRUCTION = "textInstruction";

} // namespace

std::shared_ptr<CCommonRulesData> CCtrlAlarmClock::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CAlarmClockRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlAlarmClock::makeView() const {
    return std::make_shared<CGameplayAlarmClock>();
}

std::string CCtrlAlarmClock::gameLibraryPath(const std::string& file) const {
    return PATH + plime::Factory::getSingleton<Settings>("Settings")->LANG + "/" + file;
}

bool CCtrlAlarmClock::hasItsVariables() const {
    bool complete = !m_ruleMJ->requiredVariable(INSTRUCTION).empty();
    for (const char* name : NUMBERS) {
        if (!m_ruleMJ->variable(name)) {
            m_ruleMJ->requiredVariable(name);
            complete = false;
        } else if (!std::isfinite(m_ruleMJ->numberVariable(name))) {
            plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "rule {} holds no number in the variable {}", m_ruleMJ->id,
                                name);
            complete = false;
        }
    }
    return complete;
}

void CCtrlAlarmClock::createView() {
    if (hasItsVariables()) {
        CCtrlMJ::createView();
        return;
    }
    fail("the rule lacks a variable it needs");
}

} // namespace client
