/*
 * Stores the screen's edges in shared statics and registers their reset to 0 at tear-down.
 */
#include "client/config/Constants.hpp"

#include "plime/Singletons.hpp"

namespace client {

void Constants::setScreenEdges(double left, double right) {
    POS_LEFT_TOP = left;
    POS_RIGHT_TOP = right;
    plime::Singletons::onTearDown([] { POS_LEFT_TOP = POS_RIGHT_TOP = 0; });
}

} // namespace client
