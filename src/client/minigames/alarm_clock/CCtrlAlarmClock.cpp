/*
 * Supplies what the common controller needs for the alarm clock: its rules record, its view, its
 * library path and its check for missing variables.
 */
#include "client/minigames/alarm_clock/CCtrlAlarmClock.hpp"

#include <array>

#include "client/config/Settings.hpp"
#include "client/minigames/alarm_clock/CGameplayAlarmClock.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/alias/Factory.hpp"

namespace client {
namespace {

// CGameplayAlarmClock reads "speed" and the three coefficients by these names, so both places must
// agree.
constexpr std::array NUMBERS{"time", "speed", "coefZone1", "coefZone2", "coefZone3"};
constexpr std::array TEXTS{"textInstruction"};

} // namespace

std::shared_ptr<CCommonRulesData> CCtrlAlarmClock::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CAlarmClockRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlAlarmClock::makeView() const {
    return std::make_shared<CGameplayAlarmClock>();
}

// With LANG "fr", the file "a" becomes PATH followed by "fr/a".
std::string CCtrlAlarmClock::gameLibraryPath(const std::string& file) const {
    return PATH + plime::Factory::getSingleton<Settings>("Settings")->LANG + "/" + file;
}

std::optional<std::string> CCtrlAlarmClock::whyUnplayable() const {
    return missingVariable(TEXTS, NUMBERS);
}

} // namespace client
