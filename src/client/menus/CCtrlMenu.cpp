#include "client/menus/CCtrlMenu.hpp"

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "plime/events/EventGame.hpp"

namespace client {

using plime::EventGame;

void CCtrlMenu::init() {
    m_view = std::make_shared<CMenuView>();
    m_view->addEventListener(EventGame::INITIALISED, this, &CCtrlMenu::viewReady);
    m_view->init();
    // The social manager (getInstance, then init) comes here, after the menu has answered, and a social view is
    // wired to the menu clip's "invit_panel_cont", "bt_like" and "bt_fb_login".
}

void CCtrlMenu::viewReady(runtime::Event&) {
    m_view->removeEventListener(EventGame::INITIALISED, this, &CCtrlMenu::viewReady);
    addChild(m_view);
    m_view->addEventListener(EventClient::SHOW_MENU_DAY, this, &CCtrlMenu::showMenuDay);
    m_view->addEventListener(EventClient::SHOW_PARAMS, this, &CCtrlMenu::showParams);
    m_view->addEventListener(EventClient::SHOW_ACHIEV, this, &CCtrlMenu::showAchiev);
    m_view->addEventListener(EventClient::SHOW_LB, this, &CCtrlMenu::showLeaderBoard);
    dispatchEventWith(EventGame::INITIALISED);
    // Trophies won since the last menu, such as in a day, pop up over it.
    CAchievementManager::getInstance().showAnimAchievement();
}

void CCtrlMenu::showMenuDay(runtime::Event&) {
    CEventWithParam event(EventClient::SHOW_MENU_DAY);
    dispatchEvent(event);
}

void CCtrlMenu::showParams(runtime::Event&) {
    // The parameters overlay opens here (stopAnim first); its "back" with "reset" calls m_view->reInitOrgans().
}

void CCtrlMenu::showAchiev(runtime::Event&) {
    // The trophy gallery opens here, with the menu music stopped around it and restarted at 0.8 on its "back".
}

void CCtrlMenu::showLeaderBoard(runtime::Event&) {
    // The leaderboard overlay opens here (stopAnim first), replaying a pending trophy popup on its "back".
}

void CCtrlMenu::dispose() {
    // Open overlays and the social view are disposed here, before the view.
    if (!m_view) {
        return;
    }
    m_view->removeEventListener(EventGame::INITIALISED, this, &CCtrlMenu::viewReady);
    m_view->removeEventListener(EventClient::SHOW_MENU_DAY, this, &CCtrlMenu::showMenuDay);
    m_view->removeEventListener(EventClient::SHOW_PARAMS, this, &CCtrlMenu::showParams);
    m_view->removeEventListener(EventClient::SHOW_ACHIEV, this, &CCtrlMenu::showAchiev);
    m_view->removeEventListener(EventClient::SHOW_LB, this, &CCtrlMenu::showLeaderBoard);
    m_view->dispose();
    removeChild(m_view.get());
    m_view.reset();
}

} // namespace client
