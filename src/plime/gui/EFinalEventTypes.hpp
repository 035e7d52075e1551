/*
 * Gives the hub's event types one shared spelling for the code that relays an event and the code
 * that listens for it. The constants are character pointers, so compare them as strings and not
 * with ==, which compares addresses.
 */
#pragma once

namespace plime {

/// The types under which the event hub re-sends relayed events: each is its own name in lower case.
struct EFinalEventTypes {
    // The iso types are those of CIsoEvent behind "gui_iso_": "move_complete" becomes
    // "gui_iso_move_complete".
    static constexpr const char* GUI_ISO_TRIGGER_ACTION = "gui_iso_trigger_action";
    static constexpr const char* GUI_ISO_MOVE_COMPLETE = "gui_iso_move_complete";
    static constexpr const char* GUI_ISO_OBJECT_MOVE = "gui_iso_object_move";
    static constexpr const char* GUI_ISO_SCENE_LOADED = "gui_iso_scene_loaded";
    static constexpr const char* GUI_ISO_SCENE_READY = "gui_iso_scene_ready";
    static constexpr const char* GUI_ISO_SCENE_UNLOADED = "gui_iso_scene_unloaded";
    static constexpr const char* GUI_INITIALIZED = "gui_initialized";
    static constexpr const char* GUI_OPTION_FULLSCREEN = "gui_option_fullscreen";
    static constexpr const char* GUI_OPTION_ZOOM_IN = "gui_option_zoom_in";
    static constexpr const char* GUI_OPTION_ZOOM_OUT = "gui_option_zoom_out";
    static constexpr const char* RESOURCE_MANAGER_QUEUE_COMPLETE = "resource_manager_queue_complete";
    // A pack also completes when some of its files failed, so a listener has to look at the pack
    // status for failures.
    static constexpr const char* RESOURCE_MANAGER_PACK_COMPLETE = "resource_manager_pack_complete";
    static constexpr const char* RESOURCE_MANAGER_FILE_ERROR = "resource_manager_file_error";
    static constexpr const char* RESOURCE_MANAGER_FILE_COMPLETE = "resource_manager_file_complete";
    static constexpr const char* RESOURCE_MANAGER_FILE_PROGRESS = "resource_manager_file_progress";
    // The game-mode names differ in case from their sources: "gameModeLOADED" arrives here as
    // "game_manager_gamemode_loaded".
    static constexpr const char* GAME_MANAGER_GAMEMODE_LOADED = "game_manager_gamemode_loaded";
    static constexpr const char* GAME_MANAGER_GAMEMODE_CHANGED = "game_manager_gamemode_changed";
    static constexpr const char* GAME_MANAGER_GAMEMODE_DISPLAYED = "game_manager_gamemode_displayed";
    static constexpr const char* PROFILE_UPDATED = "profile_updated";
    static constexpr const char* PROFILE_LEVEL_UP = "profile_level_up";
    static constexpr const char* FUNCTION_CALL_JS = "function_call_js";
};

} // namespace plime
