/*
 * Turns a GUI manager event into text that shows whether data is present, not its value.
 */
#include "plime/gui/CGUIManagerEvent.hpp"

#include "plime/events/EventText.hpp"

namespace plime {

std::string CGUIManagerEvent::toString() const {
    return eventText("CGUIManagerEvent", *this, data().has_value() ? " data=[object Object]" : " data=null");
}

} // namespace plime
