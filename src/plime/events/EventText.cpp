#include "plime/events/EventText.hpp"

namespace plime {

std::string eventText(std::string_view className, const runtime::Event& event, std::string_view extra) {
    // No event of this runtime can be cancelled.
    return "[" + std::string(className) + " type=\"" + event.type() +
           "\" bubbles=" + (event.bubbles() ? "true" : "false") +
           " cancelable=false eventPhase=" + std::to_string(static_cast<int>(event.phase())) + std::string(extra) + "]";
}

} // namespace plime
