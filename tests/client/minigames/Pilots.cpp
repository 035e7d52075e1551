/*
 * Turns the name of a minigame kind into the pilot that plays it. A table pairs each name with one
 * instance of a factory template, and the public function looks the name up and calls the instance
 * it finds, passing the world, the player and the controller on. A name the table lacks gives
 * null, so callers test the result before use.
 */
#include <functional>
#include <map>
#include <string>

#include "client/minigames/alarm_clock/AlarmClockPilot.hpp"
#include "client/minigames/balance/BalancePilot.hpp"
#include "client/minigames/boost/BoostPilot.hpp"
#include "client/minigames/calm/CalmPilot.hpp"
#include "client/minigames/common/Pilot.hpp"
#include "client/minigames/miam/MiamPilot.hpp"
#include "client/minigames/mission/MissionPilot.hpp"
#include "client/minigames/note/NotePilot.hpp"
#include "client/minigames/runner/RunnerPilot.hpp"
#include "client/minigames/simon/SimonPilot.hpp"
#include "client/minigames/sms/SmsPilot.hpp"
#include "client/minigames/start/StartPilot.hpp"

namespace client {
namespace {

// Each instance is a plain function with one shared signature, so its address fits the table
// whatever T is.
template <class T>
std::unique_ptr<Pilot> make(headless::Stepping& world, headless::ScriptedPlayer& player,
                            std::shared_ptr<CCtrlMJ> controller) {
    return std::make_unique<T>(world, player, std::move(controller));
}

using Maker = std::unique_ptr<Pilot> (*)(headless::Stepping&, headless::ScriptedPlayer&, std::shared_ptr<CCtrlMJ>);

const std::map<std::string, Maker, std::less<>>& makers() {
    // Built on the first call and kept for the rest of the run. The transparent std::less<> lets
    // find take the string_view without building a std::string.
    static const std::map<std::string, Maker, std::less<>> table{
        {"alarm_clock", &make<AlarmClockPilot>},
        {"mission", &make<MissionPilot>},
        {"runner", &make<RunnerPilot>},
        {"note", &make<NotePilot>},
        {"miam", &make<MiamPilot>},
        {"calm", &make<CalmPilot>},
        {"balance", &make<BalancePilot>},
        {"simon", &make<SimonPilot>},
        {"start", &make<StartPilot>},
        {"boost", &make<BoostPilot>},
        {"sms", &make<SmsPilot>},
    };
    return table;
}

} // namespace

std::unique_ptr<Pilot> makePilot(std::string_view kind, headless::Stepping& world, headless::ScriptedPlayer& player,
                                 std::shared_ptr<CCtrlMJ> controller) {
    const auto found = makers().find(kind);
    return found == makers().end() ? nullptr : found->second(world, player, std::move(controller));
}

} // namespace client
