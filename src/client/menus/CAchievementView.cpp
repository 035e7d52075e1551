/*
 * Shows the trophy gallery on the pause layer and keeps one detail panel in step with the icon
 * tapped. One number ties everything together: trophy 7 is the icon "achv_7", the record
 * "achiev_7" and frame 7 of both the small and the big picture. init builds the clip, dresses the
 * icons through initAchievement and opens trophy 1; each tap then goes through touchAchiev to
 * showAchievement. The back button stops the music and sends the event on which the owner calls
 * dispose.
 */
#include "client/menus/CAchievementView.hpp"

#include "client/config/Constants.hpp"
#include "client/menus/CMenuText.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CTools.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr double TITLE_SIZE = 50;
constexpr double NAME_SIZE = 40;
constexpr double DESCRIPTION_SIZE = 25;
constexpr const char* ICON_PREFIX = "achv_";
constexpr const char* TROPHY_PREFIX = "achiev_";
constexpr const char* MUSIC_ALL = "sound/Discotel.mp3";
constexpr const char* MUSIC = "sound/MUSIQUE_boucle_TROPHEE.mp3";
constexpr double MUSIC_ALL_VOLUME = 0.8;
constexpr double MUSIC_VOLUME = 0.7;
constexpr const char* SOUND_LOCKED = "sound/MENU_TROPHEE_LOCKED.mp3";
constexpr double LOCKED_VOLUME = 0.8;
constexpr double UNLOCKED_VOLUME = 0.7;
/// randomInt(1, 3): one of the two unlocked sounds.
constexpr int UNLOCKED_SOUNDS_END = 3;

std::string text(const std::string& key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

bool won(int number) {
    return CAchievementManager::getInstance().checkAchievAlreadyWin(TROPHY_PREFIX + std::to_string(number));
}

// Zero multipliers and offsets turn every colour to black, while the alpha multiplier of 1 keeps
// the shape visible.
const runtime::ColorTransform BLACK{0, 0, 0, 1, 0, 0, 0, 0};

} // namespace

std::shared_ptr<runtime::MovieClip> CAchievementView::icon(int number) const {
    return m_mc->child<runtime::MovieClip>(ICON_PREFIX + std::to_string(number));
}

void CAchievementView::init() {
    m_mc = CLibraryClip::make("MENU_ACHIEVEMENTS");
    m_btBack = m_mc->child<runtime::SimpleButton>("bt_back");
    m_descAchiev = m_mc->child<runtime::MovieClip>("achievement_detail");
    m_btBack->addEventListener(TouchEvent::TOUCH_TAP, this, &CAchievementView::onClickBack);
    CMenuText::writeKey(*m_mc->child<runtime::DisplayObjectContainer>("text_title")->child<runtime::TextField>("txt"),
                        "ACHIEVEMENT_GALERY_TITLE", TITLE_SIZE);
    // The clip goes on a layer and not under this sprite, so dispose has to take it off that layer
    // itself.
    plime::CLayerManager::getInstance().addChild(m_mc, Constants::LAYER_PAUSE);
    initAchievement();
    // Opens without a sound effect, so that only the music is heard.
    showAchievement(1, false);
    // The choice of music rests on the last trophy alone; the other fourteen are not asked about
    // here.
    if (won(NB_ACHIEV)) {
        CAudioManagerClient::playSFX(MUSIC_ALL, 0, "current_domain", MUSIC_ALL_VOLUME);
    } else {
        CAudioManagerClient::playSFX(MUSIC, 0, "current_domain", MUSIC_VOLUME);
    }
}

void CAchievementView::initAchievement() {
    for (int number = 1; number <= NB_ACHIEV; ++number) {
        const auto shown = icon(number);
        shown->gotoAndStop(number);
        // Only won icons are changed; the others keep the colours they have in the clip.
        if (won(number)) {
            shown->setColorTransform(runtime::ColorTransform{});
        }
        shown->child("notif_new_achiev")->setVisible(false);
        shown->addEventListener(TouchEvent::TOUCH_TAP, this, &CAchievementView::touchAchiev);
    }
}

void CAchievementView::touchAchiev(TouchEvent& event) {
    // currentTarget is the icon that holds the listener, even when the tap lands on one of its
    // children.
    const auto* target = dynamic_cast<const runtime::DisplayObject*>(event.currentTarget());
    const std::string name = target ? target->name() : std::string();
    if (name.starts_with(ICON_PREFIX)) {
        // The number is what follows the prefix: "achv_12" gives 12.
        showAchievement(std::stoi(name.substr(std::string_view(ICON_PREFIX).size())), true);
    }
}

void CAchievementView::showAchievement(int number, bool sound) {
    const CAchievementData* data = CAchievementManager::getInstance().getAchiev(TROPHY_PREFIX + std::to_string(number));
    const auto title = m_descAchiev->child<runtime::TextField>("txt_1");
    const auto description = m_descAchiev->child<runtime::TextField>("txt_2");
    // A trophy missing from the trophies file shows nothing rather than a key.
    CMenuText::write(*title, data ? text(data->title) : "", NAME_SIZE);
    CMenuText::write(*description, data ? text(data->desc) : "", DESCRIPTION_SIZE);
    const auto big = m_descAchiev->child<runtime::MovieClip>("achievement_big");
    big->gotoAndStop(number);
    // The same big picture serves every trophy, so both cases set its colours; otherwise a won
    // trophy would stay black after a locked one.
    if (won(number)) {
        big->setColorTransform(runtime::ColorTransform{});
        if (sound) {
            // The upper bound is left out of the draw, so the variant is 1 or 2.
            const auto variant = static_cast<int>(plime::CTools::randomInt(1, UNLOCKED_SOUNDS_END));
            CAudioManagerClient::playSFX("sound/MENU_TROPHEE_UNLOCKED_" + std::to_string(variant) + ".mp3", 1,
                                         "current_domain", UNLOCKED_VOLUME);
        }
    } else {
        runtime::ColorTransform black = BLACK;
        // Keeps the picture's present opacity, which BLACK would replace with 1.
        black.alphaMultiplier = big->colorTransform().alphaMultiplier;
        big->setColorTransform(black);
        if (sound) {
            CAudioManagerClient::playSFX(SOUND_LOCKED, 1, "current_domain", LOCKED_VOLUME);
        }
    }
}

void CAchievementView::onClickBack(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // Either loop may be playing, so both are stopped, each by its file name without folder or
    // extension.
    CAudioManagerClient::stopFx("Discotel");
    CAudioManagerClient::stopFx("MUSIQUE_boucle_TROPHEE");
    m_btBack->removeEventListener(TouchEvent::TOUCH_TAP, this, &CAchievementView::onClickBack);
    // Sent last, since CCtrlMenu disposes the view and drops its pointer while handling this
    // event.
    dispatchEventWith(plime::EventGame::BACK);
}

void CAchievementView::dispose() {
    // Lets dispose run before init or a second time without effect.
    if (!m_mc) {
        return;
    }
    plime::CLayerManager::getInstance().removeChild(*m_mc);
    m_btBack->removeEventListener(TouchEvent::TOUCH_TAP, this, &CAchievementView::onClickBack);
    // icon looks its clips up in m_mc, so the listeners must go before m_mc is reset.
    for (int number = 1; number <= NB_ACHIEV; ++number) {
        icon(number)->removeEventListener(TouchEvent::TOUCH_TAP, this, &CAchievementView::touchAchiev);
    }
    m_btBack.reset();
    m_descAchiev.reset();
    m_mc.reset();
}

} // namespace client
