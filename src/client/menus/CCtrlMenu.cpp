/*
 * Owns the menu view and the overlays opened over it, and turns the view's events into actions.
 * init creates the view, whose "initialised" event leads to viewReady, where the remaining
 * listeners are attached and the owner is told. Each overlay follows the same cycle: its show
 * method creates it and listens for "back", the back handler calls the matching close method, and
 * that one detaches, disposes and releases it. A non-null pointer means the overlay is open.
 */
#include "client/menus/CCtrlMenu.hpp"

#include <any>

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/social/CSocialManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "plime/events/EventGame.hpp"

namespace client {
namespace {

using plime::EventGame;

constexpr const char* MENU_MUSIC = "sound/MIRTEL_GLIMBA_MUSIQUE_MENU.mp3";
// The file name of MENU_MUSIC without folder or extension, which is the form passed to stopFx; the
// two must change together.
constexpr const char* MENU_MUSIC_ID = "MIRTEL_GLIMBA_MUSIQUE_MENU";
constexpr double MENU_MUSIC_VOLUME = 0.8;

// True only for a CEventWithParam that carries the std::string "reset". The pointer form of
// any_cast gives null for another type or an empty value instead of throwing, so a plain back
// counts as no reset.
bool isReset(const runtime::Event& event) {
    const auto* withParam = dynamic_cast<const CEventWithParam*>(&event);
    if (withParam == nullptr) {
        return false;
    }
    const std::any data = withParam->data();
    const auto* text = std::any_cast<std::string>(&data);
    return text != nullptr && *text == "reset";
}

} // namespace

void CCtrlMenu::init() {
    m_view = std::make_shared<CMenuView>();
    // Attached before init, because the view sends this event while its init is still running.
    m_view->addEventListener(EventGame::INITIALISED, this, &CCtrlMenu::viewReady);
    m_view->init();
    CSocialManager::getInstance().init();
    m_socialView = std::make_shared<CSocialView>();
    // The clip's children are looked up only after the view's init has run.
    const auto& clip = m_view->mc();
    m_socialView->initMC(clip->child<runtime::MovieClip>("invit_panel_cont"),
                         clip->child<runtime::SimpleButton>("bt_like"),
                         clip->child<runtime::SimpleButton>("bt_fb_login"));
}

void CCtrlMenu::viewReady(runtime::Event&) {
    // The event is needed once, so its listener goes before the others are attached.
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
    // A new event is sent in place of the view's own, so that listeners receive a CEventWithParam.
    CEventWithParam event(EventClient::SHOW_MENU_DAY);
    dispatchEvent(event);
}

void CCtrlMenu::showParams(runtime::Event&) {
    // A second request while the panel is open is ignored; otherwise the new view would replace
    // the pointer to the first without disposing it.
    if (m_params) {
        return;
    }
    // Pending trophy pop-ups are halted while the panel is open, and paramsBack starts them again.
    CAchievementManager::getInstance().stopAnim();
    m_params = std::make_shared<CParamsView>();
    m_params->addEventListener(EventGame::BACK, this, &CCtrlMenu::paramsBack);
    m_params->init();
}

void CCtrlMenu::paramsBack(runtime::Event& event) {
    // Read before closeParams, which releases the view that sent the event.
    const bool reset = isReset(event);
    closeParams();
    if (reset) {
        m_view->reInitOrgans();
    }
    CAchievementManager::getInstance().showAnimAchievement();
}

void CCtrlMenu::closeParams() {
    if (m_params) {
        m_params->removeEventListener(EventGame::BACK, this, &CCtrlMenu::paramsBack);
        m_params->dispose();
        m_params.reset();
    }
}

void CCtrlMenu::showAchiev(runtime::Event&) {
    if (m_achievements) {
        return;
    }
    // The gallery plays its own music, so the menu's loop stops here and achievBack starts it
    // again.
    CAudioManagerClient::stopFx(MENU_MUSIC_ID);
    CAchievementManager::getInstance().stopAnim();
    m_achievements = std::make_shared<CAchievementView>();
    m_achievements->addEventListener(EventGame::BACK, this, &CCtrlMenu::achievBack);
    m_achievements->init();
}

void CCtrlMenu::achievBack(runtime::Event&) {
    CAudioManagerClient::playSFX(MENU_MUSIC, 0, "current_domain", MENU_MUSIC_VOLUME);
    closeAchiev();
}

void CCtrlMenu::closeAchiev() {
    if (m_achievements) {
        m_achievements->removeEventListener(EventGame::BACK, this, &CCtrlMenu::achievBack);
        m_achievements->dispose();
        m_achievements.reset();
    }
}

void CCtrlMenu::showLeaderBoard(runtime::Event&) {
    if (m_leaderBoard) {
        return;
    }
    CAchievementManager::getInstance().stopAnim();
    m_leaderBoard = std::make_shared<CLeaderBoardView>();
    m_leaderBoard->addEventListener(EventGame::BACK, this, &CCtrlMenu::leaderBoardBack);
    m_leaderBoard->init();
}

void CCtrlMenu::leaderBoardBack(runtime::Event&) {
    closeLeaderBoard();
    CAchievementManager::getInstance().showAnimAchievement();
}

void CCtrlMenu::closeLeaderBoard() {
    // The check lets dispose call this whether or not the overlay was opened.
    if (m_leaderBoard) {
        m_leaderBoard->removeEventListener(EventGame::BACK, this, &CCtrlMenu::leaderBoardBack);
        m_leaderBoard->dispose();
        m_leaderBoard.reset();
    }
}

// Overlays and the social view go first, as the social view holds clips taken from the menu view.
// The close methods work without a view, so only the steps after the m_view check depend on init
// having run.
void CCtrlMenu::dispose() {
    closeParams();
    closeLeaderBoard();
    // Not in the menu's own list, but a gallery left open would stay on its layer with its music.
    closeAchiev();
    if (m_socialView) {
        m_socialView->dispose();
        m_socialView.reset();
    }
    if (!m_view) {
        return;
    }
    // viewReady has normally removed this one already; removing it here covers a view that never
    // became ready.
    m_view->removeEventListener(EventGame::INITIALISED, this, &CCtrlMenu::viewReady);
    m_view->removeEventListener(EventClient::SHOW_MENU_DAY, this, &CCtrlMenu::showMenuDay);
    m_view->removeEventListener(EventClient::SHOW_PARAMS, this, &CCtrlMenu::showParams);
    m_view->removeEventListener(EventClient::SHOW_ACHIEV, this, &CCtrlMenu::showAchiev);
    m_view->removeEventListener(EventClient::SHOW_LB, this, &CCtrlMenu::showLeaderBoard);
    m_view->dispose();
    // Must come before the reset, which would leave no pointer to pass.
    removeChild(m_view.get());
    m_view.reset();
}

} // namespace client
