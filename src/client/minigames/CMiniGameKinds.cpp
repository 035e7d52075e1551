/*
 * Turns the id of a mini-game kind into a new controller through a table of factory functions. A
 * new kind needs its header and one entry in the table; an id without an entry yields null, which
 * callers must check.
 */
#include "client/minigames/CMiniGameKinds.hpp"

#include <functional>
#include <map>
#include <string>

#include "client/config/Constants.hpp"
#include "client/minigames/alarm_clock/CCtrlAlarmClock.hpp"
#include "client/minigames/balance/CCtrlBalance.hpp"
#include "client/minigames/boost/CCtrlBoost.hpp"
#include "client/minigames/calm/CCtrlCalm.hpp"
#include "client/minigames/miam/CCtrlMiam.hpp"
#include "client/minigames/mission/CCtrlMission.hpp"
#include "client/minigames/note/CCtrlNote.hpp"
#include "client/minigames/runner/CCtrlRunner.hpp"
#include "client/minigames/simon/CCtrlSimon.hpp"
#include "client/minigames/sms/CCtrlSms.hpp"
#include "client/minigames/start/CCtrlStart.hpp"

namespace client {
namespace {

using Maker = std::function<std::shared_ptr<CCtrlMJ>()>;

// Wraps one controller type so that each call makes a new object, handed out as its base CCtrlMJ.
template <class Controller>
Maker maker() {
    return [] { return std::make_shared<Controller>(); };
}

// Built at the first call and kept. std::less<> lets find take a string_view without making a
// string. Should two entries share an id, the first one stays.
const std::map<std::string, Maker, std::less<>>& kinds() {
    // One line a kind, as each kind's folder comes.
    static const std::map<std::string, Maker, std::less<>> table{
        {CCtrlAlarmClock::KIND, maker<CCtrlAlarmClock>()},
        {Constants::BALANCE, maker<CCtrlBalance>()},
        {Constants::MISSION, maker<CCtrlMission>()},
        {Constants::BOOST, maker<CCtrlBoost>()},
        {CCtrlMiam::KIND, maker<CCtrlMiam>()},
        {Constants::NOTE, maker<CCtrlNote>()},
        {Constants::RUNNER, maker<CCtrlRunner>()},
        {Constants::SIMON, maker<CCtrlSimon>()},
        {Constants::CALM, maker<CCtrlCalm>()},
        {Constants::START, maker<CCtrlStart>()},
        {Constants::SMS, maker<CCtrlSms>()},
    };
    return table;
}

} // namespace

std::shared_ptr<CCtrlMJ> CMiniGameKinds::make(std::string_view kind) {
    // The id must match exactly, including case.
    const auto found = kinds().find(kind);
    return found == kinds().end() ? nullptr : found->second();
}

} // namespace client
