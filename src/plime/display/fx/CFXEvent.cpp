/*
 * Formats the event as text, with `cancelable` fixed to false and the phase as a number.
 */
#include "plime/display/fx/CFXEvent.hpp"

#include <fmt/format.h>

namespace plime {

std::string CFXEvent::toString() const {
    return fmt::format("[CFXEvent type=\"{}\" bubbles={} cancelable=false eventPhase={}]", type(), bubbles(),
                       static_cast<int>(phase()));
}

} // namespace plime
