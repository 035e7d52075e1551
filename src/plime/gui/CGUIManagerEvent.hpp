#pragma once

#include <string>

#include "plime/events/CAnyDataEvent.hpp"

namespace plime {

/// What the GUI manager sends on itself. Only GUI_READY and GUI_SWITCH_FULLSCREEN are ever sent.
class CGUIManagerEvent final : public CAnyDataEvent {
public:
    static constexpr const char* GUI_READY = "gui_ready";
    static constexpr const char* GUI_UPDATED = "gui_updated";
    static constexpr const char* GUI_BUTTON_ACTION = "gui_button_action";
    static constexpr const char* GUI_SWITCH_FULLSCREEN = "gui_switch_fullscreen";

    using CAnyDataEvent::CAnyDataEvent;

    std::string toString() const;
};

} // namespace plime
