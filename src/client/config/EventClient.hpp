#pragma once

#include <string>

#include "runtime/events/Event.hpp"

namespace client {

/// The game's event types, and the plain event (no data, not bubbling) that carries them and the framework's.
class EventClient final : public runtime::Event {
public:
    explicit EventClient(std::string type) : runtime::Event(std::move(type), false) {}

    static constexpr const char* LAUNCH_MENU = "launch_menu";
    static constexpr const char* SHOW_MENU_DAY = "show_menu_day";
    static constexpr const char* SHOW_PARAMS = "show_params";
    static constexpr const char* SHOW_ACHIEV = "show_achiev";
    static constexpr const char* SHOW_LB = "show_lb";
    static constexpr const char* INTRO_FINISHED = "intro_finished";
    static constexpr const char* EXTRO_FINISHED = "extro_finished";
    /// From a mini-game's controller when its play is over, before its ending and score gauge.
    static constexpr const char* PLAY_ENDED = "play_ended";
    /// Posted on the hub when a cinematic starts (12 frames a second) and when it ends (30).
    static constexpr const char* CHANGE_FRAMERATE = "change_framerate";
    static constexpr const char* FRAMERATE_DEFAULT = "framerate_default";
    static constexpr const char* NEXT_GAME = "next_game";
    static constexpr const char* NEXT_STEP = "next_step";
    static constexpr const char* DAY_SELECTED = "day_selected";
    static constexpr const char* CIRCLE_SELECTED = "circle_selected";
    static constexpr const char* SOUND_COMPLETED = "sound_completed";
    static constexpr const char* NEXT_ANIM_ACHIEV = "next_anim_achiev";
    static constexpr const char* PERM_USER_FRIENDS_UPDATED = "perm_user_friends_updated";
    static constexpr const char* FACEBOOK_LOGIN = "facebook_login";
};

} // namespace client
