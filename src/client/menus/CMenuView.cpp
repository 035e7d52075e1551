/*
 * Builds the main menu from a library clip, turns taps into events or a web page, and fills a body
 * figure from the saved days. The constructor makes the clip; init finds the buttons in it, arms
 * them, fills the figure and announces that it is ready, so listeners must be attached before init
 * runs. The web page button follows the figure: it is switched on first and initOrgans switches it
 * off when day 1 yields no organ. dispose undoes the listeners but keeps the clip.
 */
#include "client/menus/CMenuView.hpp"

#include <algorithm>
#include <cctype>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "platform/Platform.hpp"
#include "platform/System.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CFilters.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* SOUND_PLAY = "sound/BOUTON_MENU_PAUSE_CONTINUE.mp3";
constexpr double PLAY_LABEL_SIZE = 60;
// The containers that reInitOrgans empties. One that containerOf can name but that is missing here
// would keep its old organ after progress is deleted.
constexpr const char* ORGAN_CONTAINERS[] = {"estomac_cont",  "hypophyse_cont", "reins_cont",
                                            "intestin_cont", "poumons_cont",   "cerveau_cont",
                                            "thymus_cont",   "ovaires_cont",   "coeur_cont"};

/// "INTESTIN_LOVE" goes into "intestin_cont": the prefix's first word names the place.
std::string containerOf(const std::string& prefix) {
    // Without an underscore, find gives npos and substr keeps the whole prefix, so "COEUR" leads
    // to "coeur_cont".
    std::string name = prefix.substr(0, prefix.find('_'));
    // tolower is undefined for negative values, so the characters are taken as unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name + "_cont";
}

void track(const char* category, const char* action) {
    CGoogleAnalytics::getInstance().addTracker(category, action, "");
}

} // namespace

CMenuView::CMenuView() : m_mc(CLibraryClip::make("MENU")) {}

void CMenuView::init() {
    m_bt_play = m_mc->child<runtime::SimpleButton>("lecture");
    m_bt_params = m_mc->child<runtime::SimpleButton>("param");
    m_bt_achiev = m_mc->child<runtime::SimpleButton>("achievments");
    m_bt_lb = m_mc->child<runtime::SimpleButton>("leader");
    m_bt_clip = m_mc->child<runtime::SimpleButton>("clip");
    m_bt_play->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onPlay);
    m_bt_params->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onParams);
    m_bt_achiev->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onAchiev);
    m_bt_lb->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onLeaderBoard);
    // The page button gets its listener here rather than beside the other four, because initOrgans
    // may take it away again. This call must therefore come before initOrgans.
    setPageButton(true);
    CButtonLabel::write(*m_bt_play, plime::CDictionaryManager::getInstance().getContentFromCommonDIco("COMMON_PLAY"),
                        PLAY_LABEL_SIZE);
    m_mc->child("notif_new_achiev")->setVisible(false);
    initOrgans();
    addChild(m_mc);
    dispatchEventWith(plime::EventGame::INITIALISED);
}

void CMenuView::initOrgans() {
    // The heart is shown whatever the save holds. A day whose prefix leads to "coeur_cont"
    // replaces it in the loop below.
    m_mc->child<runtime::DisplayObjectContainer>("coeur_cont")->addChild(CLibraryClip::make("COEUR"));
    const auto& myData = CCtrlMyData::getInstance();
    const auto& rules = CGameRulesManager::getInstance();
    for (int day = 1; day <= ORGAN_DAYS; ++day) {
        const CSaveDayData* save = myData.getDaySave("day_" + std::to_string(day));
        // Days count from 1 and the rules from 0, so "day_1" is paired with entry 0.
        const auto dayData = rules.getDayData(static_cast<std::size_t>(day - 1));
        if (save == nullptr || !save->organUnlock || !dayData) {
            // The web page is a reward for finishing the first day.
            if (day == 1) {
                setPageButton(false);
            }
            // The first day without a save, an unlocked organ or rules ends the run: with days 1,
            // 2 and 4 unlocked, only the organs of 1 and 2 appear.
            return;
        }
        const auto container = m_mc->child<runtime::DisplayObjectContainer>(containerOf(dayData->prefixOrganAnim));
        // Emptied first, so that two days sharing a container leave the later organ alone instead
        // of stacking both.
        container->removeChildren();
        container->addChild(CLibraryClip::make(dayData->prefixOrganAnim));
    }
}

void CMenuView::reInitOrgans() {
    for (const char* name : ORGAN_CONTAINERS) {
        m_mc->child<runtime::DisplayObjectContainer>(name)->removeChildren();
    }
    // Back to the enabled state before the rebuild, since initOrgans only ever switches the button
    // off.
    setPageButton(true);
    initOrgans();
}

void CMenuView::setPageButton(bool active) {
    if (active) {
        plime::CFilters::removeDesaturateClip(*m_bt_clip);
        m_bt_clip->addEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onPage);
    } else {
        plime::CFilters::desaturateClip(*m_bt_clip);
        m_bt_clip->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onPage);
    }
}

void CMenuView::dispose() {
    CAchievementManager::getInstance().stopAnim();
    // init sets the five buttons together, so this one stands for them all. It is null before init
    // and after a first dispose, which makes a repeated call harmless here.
    if (m_bt_play) {
        m_bt_play->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onPlay);
        m_bt_params->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onParams);
        m_bt_achiev->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onAchiev);
        m_bt_lb->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onLeaderBoard);
        m_bt_clip->removeEventListener(TouchEvent::TOUCH_TAP, this, &CMenuView::onPage);
    }
    // Only the buttons are let go; m_mc stays set, so mc() still returns the clip afterwards.
    m_bt_play.reset();
    m_bt_params.reset();
    m_bt_achiev.reset();
    m_bt_lb.reset();
    m_bt_clip.reset();
}

void CMenuView::onPlay(TouchEvent&) {
    track(Constants::TRACKER_PLAY, Constants::TRACKER_CLICK_BUTTON);
    CAudioManagerClient::playSFX(SOUND_PLAY);
    dispatchEventWith(EventClient::SHOW_MENU_DAY);
}

void CMenuView::onParams(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    dispatchEventWith(EventClient::SHOW_PARAMS);
}

void CMenuView::onAchiev(TouchEvent&) {
    track(Constants::TRACKER_TROPHIES, Constants::TRACKER_VIEW_PAGE);
    CAudioManagerClient::playSoundButton();
    dispatchEventWith(EventClient::SHOW_ACHIEV);
}

void CMenuView::onLeaderBoard(TouchEvent&) {
    auto& facebook = CFacebookManager::getInstance();
    // Without a login the tap ends in the warning popup: no view is tracked, no button sound is
    // played and SHOW_LB is not sent.
    if (!facebook.checkLoggedInFacebook()) {
        facebook.setShowWarning(true);
        facebook.showPopupWarning(CFacebookManager::NO_CONNECT_FB);
        return;
    }
    track(Constants::TRACKER_LEADERBOARDS, Constants::TRACKER_VIEW);
    CAudioManagerClient::playSoundButton();
    dispatchEventWith(EventClient::SHOW_LB);
}

void CMenuView::onPage(TouchEvent&) {
    track(Constants::TRACKER_CLIP, Constants::TRACKER_VIEW);
    CAudioManagerClient::playSoundButton();
    runtime::Runtime::current().platform().system().openPage(
        plime::Factory::getSingleton<Settings>("Settings")->URL_PRODUCT_PAGE);
}

} // namespace client
