/*
 * Builds the event's text from its class name and itself.
 */
#include "plime/webservice/CWebServiceEvent.hpp"

#include "plime/events/EventText.hpp"

namespace plime {

std::string CWebServiceEvent::toString() const {
    return eventText("CWebServiceEvent", *this);
}

} // namespace plime
