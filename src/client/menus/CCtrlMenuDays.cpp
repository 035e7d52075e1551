#include "client/menus/CCtrlMenuDays.hpp"

#include "plime/events/EventGame.hpp"

namespace client {

void CCtrlMenuDays::init() {
    dispatchEventWith(plime::EventGame::INITIALISED);
}

} // namespace client
