#pragma once

#include "plime/events/CAnyDataEvent.hpp"

namespace plime {

/// What a game mode and the game-mode manager send.
class CGameModeEvent final : public CAnyDataEvent {
public:
    static constexpr const char* GAMEMODE_CHANGED = "gameModeChanged";
    static constexpr const char* GAMEMODE_LOADED = "gameModeLOADED";
    static constexpr const char* GAMEMODE_DISPLAYED = "gameModeDISPLAYED";

    using CAnyDataEvent::CAnyDataEvent;
};

} // namespace plime
