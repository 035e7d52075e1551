/*
 * Carries an iso engine's notice as an event type plus one string, which listeners read through
 * the base class's data().
 */
#pragma once

#include <string>

#include "plime/events/CFinalEvent.hpp"

namespace plime {

/// What an iso engine sends; the GUI manager relays them to the hub.
class CIsoEvent final : public CDataEvent {
public:
    static constexpr const char* TRIGGER_ACTION = "trigger_action";
    static constexpr const char* SCENE_LOADED = "scene_loaded";
    static constexpr const char* SCENE_READY = "scene_ready";
    static constexpr const char* SCENE_UNLOADED = "scene_unloaded";
    static constexpr const char* OBJECT_MOVE = "object_move";
    static constexpr const char* MOVE_COMPLETE = "move_complete";

    explicit CIsoEvent(std::string type, std::string data = "", bool bubbles = false)
        : CDataEvent(std::move(type), bubbles), m_data(std::move(data)) {}

    // The result holds a std::string even when the text is empty, so has_value() is true and a
    // reader must cast to std::string.
    std::any data() const override { return m_data; }
    std::string toString() const;

private:
    std::string m_data;
};

} // namespace plime
