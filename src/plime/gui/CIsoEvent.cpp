/*
 * Writes an iso event as text, with its string in full.
 */
#include "plime/gui/CIsoEvent.hpp"

#include "plime/events/EventText.hpp"

namespace plime {

std::string CIsoEvent::toString() const {
    return eventText("IsoEvent", *this, " data=" + m_data);
}

} // namespace plime
