#pragma once

#include <any>
#include <string>

#include "plime/events/CFinalEvent.hpp"

namespace plime {

/// What a game mode and the game-mode manager send.
class CGameModeEvent final : public CDataEvent {
public:
    static constexpr const char* GAMEMODE_CHANGED = "gameModeChanged";
    static constexpr const char* GAMEMODE_LOADED = "gameModeLOADED";
    static constexpr const char* GAMEMODE_DISPLAYED = "gameModeDISPLAYED";

    explicit CGameModeEvent(std::string type, std::any data = {}, bool bubbles = false)
        : CDataEvent(std::move(type), bubbles), m_data(std::move(data)) {}

    std::any data() const override { return m_data; }

private:
    std::any m_data;
};

} // namespace plime
