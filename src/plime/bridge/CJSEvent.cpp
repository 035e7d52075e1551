/*
 * Builds the text that CJScriptCOM logs for an event it hears.
 */
#include "plime/bridge/CJSEvent.hpp"

#include "plime/events/EventText.hpp"

namespace plime {

std::string CJSEvent::toString() const {
    return eventText("CJSEvent", *this);
}

} // namespace plime
