#include "client/menus/CCtrlMenu.hpp"

#include "plime/events/EventGame.hpp"

namespace client {

void CCtrlMenu::init() {
    dispatchEventWith(plime::EventGame::INITIALISED);
}

} // namespace client
