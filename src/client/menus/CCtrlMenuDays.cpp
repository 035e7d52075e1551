/*
 * Runs the day menu by standing between the view and the owner. The view reports INITIALISED from
 * inside its own init, so that listener has to be in place before the call; viewReady then swaps
 * it for the lasting ones, puts the view on display and tells the owner.
 */
#include "client/menus/CCtrlMenuDays.hpp"

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "plime/events/EventGame.hpp"

namespace client {

using plime::EventGame;

void CCtrlMenuDays::init() {
    m_view = std::make_shared<CMenuDaysView>();
    m_view->addEventListener(EventGame::INITIALISED, this, &CCtrlMenuDays::viewReady);
    m_view->init();
}

void CCtrlMenuDays::viewReady(runtime::Event&) {
    m_view->removeEventListener(EventGame::INITIALISED, this, &CCtrlMenuDays::viewReady);
    m_view->addEventListener(EventGame::BACK, this, &CCtrlMenuDays::back);
    m_view->addEventListener(EventClient::DAY_SELECTED, this, &CCtrlMenuDays::daySelected);
    m_view->addEventListenersButton();
    addChild(m_view);
    dispatchEventWith(EventGame::INITIALISED);
}

void CCtrlMenuDays::back(runtime::Event&) {
    dispatchEventWith(EventGame::BACK);
}

void CCtrlMenuDays::daySelected(runtime::Event& event) {
    const auto* selected = dynamic_cast<const CEventWithParam*>(&event);
    // Another event type carries no day to pass on, so it ends here.
    if (selected == nullptr) {
        return;
    }
    CEventWithParam play(EventGame::PLAY_GAME, selected->data());
    dispatchEvent(play);
}

void CCtrlMenuDays::dispose() {
    // A second call stops here, because the first one reset the pointer.
    if (!m_view) {
        return;
    }
    m_view->removeEventListener(EventGame::INITIALISED, this, &CCtrlMenuDays::viewReady);
    m_view->removeEventListener(EventGame::BACK, this, &CCtrlMenuDays::back);
    m_view->removeEventListener(EventClient::DAY_SELECTED, this, &CCtrlMenuDays::daySelected);
    m_view->dispose();
    removeChild(m_view.get());
    m_view.reset();
}

} // namespace client
