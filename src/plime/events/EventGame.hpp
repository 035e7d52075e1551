/*
 * Gathers the type strings under which game and interface events are sent and listened for, as
 * constants with no state or behaviour.
 */
#pragma once

namespace plime {

/// The framework's event types, exchanged by controllers, views and mini-games.
struct EventGame {
    // These are character pointers: `==` between two of them compares addresses, so compare text
    // through std::string.
    static constexpr const char* LEVEL_SELECTED = "level_selected";
    static constexpr const char* LEVEL_EVENT_SELECTED = "level_event_selected";
    static constexpr const char* CHAPTER_SELECTED = "chapter_selected";
    static constexpr const char* CHAPTER_UNLOCK = "chapter_unlock";
    static constexpr const char* PLAY_GAME = "play_game";
    static constexpr const char* REPLAY_GAME = "replay_game";
    static constexpr const char* END_GAME = "end_game";
    static constexpr const char* PAUSE_GAME = "pause_game";
    static constexpr const char* RESUME_GAME = "resume_game";
    static constexpr const char* LOADED = "loaded";
    static constexpr const char* ERROR_LOAD = "error_load";
    static constexpr const char* UPDATE_MAP = "update_map";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CLOSE_GAME = "close_game";
    static constexpr const char* INITIALISED = "initialised";
    // Written in camel case, unlike its neighbours; code that spells the string out must match it
    // exactly.
    static constexpr const char* CLICK_FULLSCREEN = "clickFullscreen";
    static constexpr const char* BACK = "back";
};

} // namespace plime
