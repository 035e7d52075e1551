#pragma once

#include <any>
#include <string>

#include "plime/events/CFinalEvent.hpp"

namespace plime {

/// What the GUI manager sends on itself. Only GUI_READY and GUI_SWITCH_FULLSCREEN are ever sent.
class CGUIManagerEvent final : public CDataEvent {
public:
    static constexpr const char* GUI_READY = "gui_ready";
    static constexpr const char* GUI_UPDATED = "gui_updated";
    static constexpr const char* GUI_BUTTON_ACTION = "gui_button_action";
    static constexpr const char* GUI_SWITCH_FULLSCREEN = "gui_switch_fullscreen";

    explicit CGUIManagerEvent(std::string type, std::any data = {}, bool bubbles = false)
        : CDataEvent(std::move(type), bubbles), m_data(std::move(data)) {}

    std::any data() const override { return m_data; }
    std::string toString() const;

private:
    std::any m_data;
};

} // namespace plime
