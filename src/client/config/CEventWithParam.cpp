/*
 * Copies an event together with its payload and renders an event as text; the payload is left out
 * of that text.
 */
#include "client/config/CEventWithParam.hpp"

namespace client {

std::unique_ptr<CEventWithParam> CEventWithParam::clone() const {
    return std::make_unique<CEventWithParam>(type(), m_data, bubbles());
}

std::string CEventWithParam::toString() const {
    return "[CEventWithParam type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=false eventPhase=" + std::to_string(static_cast<int>(phase())) + "]";
}

} // namespace client
