/*
 * Runs the parameters overlay: option buttons that write to the settings and save, a credits
 * screen that takes the menu's place, and a popup that guards the deletion of progress. The clips
 * are put on the pause layer, not under this view, so dispose has to take them off again. A
 * deletion passes through several steps: the reset tap opens the popup, the popup's own event arms
 * the answers, an answer sets m_delete and closes the popup, and the last frame of the closing
 * acts on m_delete. Leaving is reported by a BACK event.
 */
#include "client/menus/CParamsView.hpp"

#include "client/config/CEventWithParam.hpp"
#include "client/config/Constants.hpp"
#include "client/config/Settings.hpp"
#include "client/menus/CCreditsText.hpp"
#include "client/menus/CMenuText.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

// The popup clip is expected to send this once it has opened; until then its answers stay unarmed.
constexpr const char* POPUP_OPEN_EVENT = "POPUP_OPEN";
constexpr const char* SOUND_OPEN = "sound/POPUP_OPEN.mp3";
constexpr const char* SOUND_CLOSE = "sound/POPUP_CLOSE.mp3";
// Child indices inside a button state. In the option buttons they lead to holders with a "txt"
// field; in the popup's answers, index 1 is the field itself.
constexpr int STATE_LABEL = 1;
constexpr int NAME_LABEL = 2;
// The popup's timeline is open at this frame, and hidePopup plays on from the next one, 12, to
// close it.
constexpr int POPUP_OPEN_FRAME = 11;

std::string text(const std::string& key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

std::shared_ptr<Settings> settings() {
    return plime::Factory::getSingleton<Settings>("Settings");
}

void track(const char* action) {
    CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_PARAMETERS, action, "");
}

/// The field "txt" in the display child `index` of each state.
std::vector<std::shared_ptr<runtime::TextField>> labels(runtime::SimpleButton& button, int index) {
    std::vector<std::shared_ptr<runtime::TextField>> found;
    for (const auto& state : {button.upState(), button.overState(), button.downState()}) {
        // Each state must be a container whose child at `index` is a container too, since the
        // casts are used without a null check.
        const auto holder = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
            std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state)->getChildAt(index));
        found.push_back(holder->child<runtime::TextField>("txt"));
    }
    return found;
}

/// The popup's answers hold their field itself as the states' second child.
void writeAnswer(runtime::SimpleButton& button, const std::string& key) {
    // A button shows a different child for up, over and down, so the text goes into all three;
    // otherwise it would change under the finger.
    for (const auto& state : {button.upState(), button.overState(), button.downState()}) {
        const auto field = std::dynamic_pointer_cast<runtime::TextField>(
            std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state)->getChildAt(STATE_LABEL));
        CMenuText::writeKey(*field, key, CParamsView::POPUP_TEXT_SIZE);
    }
}

} // namespace

void CParamsView::init() {
    m_mc = CLibraryClip::make("MENU_OPTIONS");
    m_btBack = m_mc->child<runtime::SimpleButton>("bt_back");
    m_bt_resetSave = m_mc->child<runtime::SimpleButton>("bt_reset");
    m_bt_micro = m_mc->child<runtime::SimpleButton>("bt_breath");
    m_bt_sound = m_mc->child<runtime::SimpleButton>("bt_sound");
    m_bt_credits = m_mc->child<runtime::SimpleButton>("bt_credits");
    m_bt_fb = m_mc->child<runtime::SimpleButton>("bt_fb_logout");
    m_btNote = m_mc->child<runtime::SimpleButton>("bt_rate");
    m_popupConfirmationDelete = m_mc->child<runtime::MovieClip>("reset_confirm");
    m_btBack->addEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickBack);
    // The rate button is looked up but stays hidden and gets no listener.
    m_btNote->setVisible(false);

    CMenuText::writeKey(*m_mc->child<runtime::DisplayObjectContainer>("text_title")->child<runtime::TextField>("txt"),
                        "PARAMETERS_TITLE", TEXT_SIZE);
    CButtonLabel::write(*m_bt_resetSave, text("PARAMETERS_DELETE_DATA"), TEXT_SIZE);
    CButtonLabel::write(*m_bt_credits, text("PARAMETERS_CREDITS"), TEXT_SIZE);
    CButtonLabel::write(*m_bt_fb, text("PARAMETERS_FACEBOOK_LOGOUT"), TEXT_SIZE);
    const auto found = settings();
    writeOption(*m_bt_micro, found->MICROPHONE, "PARAMETERS_MICROPHONE");
    // The setting stores a mute and the button shows sound, so the value is turned round:
    // MUSIC_MUTE 1 reads as no, 0 as yes.
    writeOption(*m_bt_sound, found->MUSIC_MUTE != 1, "PARAMETERS_SOUND");

    activeBt(true);
    // Kept out of activeBt, so the logout goes on working while the popup has the other buttons
    // off. dispose has to remove it separately.
    m_bt_fb->addEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickLogOutFb);
    plime::CLayerManager::getInstance().addChild(m_mc, Constants::LAYER_PAUSE);
}

// Writes the yes or no of an option into all states of its button. A null nameKey leaves the name
// alone, which is what the tap handlers want, as only the answer changes.
void CParamsView::writeOption(runtime::SimpleButton& button, bool on, const char* nameKey) {
    for (const auto& field : labels(button, STATE_LABEL)) {
        CMenuText::writeKey(*field, on ? "COMMON_YES" : "COMMON_NO", TEXT_SIZE);
    }
    if (nameKey != nullptr) {
        for (const auto& field : labels(button, NAME_LABEL)) {
            CMenuText::writeKey(*field, nameKey, TEXT_SIZE);
        }
    }
}

// The label itself is the state that the tap handlers flip, not the settings. It works because
// writeOption writes the same dictionary entry that is compared here; writing yes from another key
// would make the option read as off.
bool CParamsView::showsYes(runtime::SimpleButton& button) const {
    return labels(button, STATE_LABEL).front()->text() == text("COMMON_YES");
}

// Arms or disarms the five buttons that must rest while the popup is up. One table serves both
// directions, so a handler that is added is also the one removed. It dereferences the button
// members, so it may run only between init and the resets in dispose.
void CParamsView::activeBt(bool active) {
    const std::pair<runtime::SimpleButton*, void (CParamsView::*)(TouchEvent&)> buttons[] = {
        {m_btBack.get(), &CParamsView::onClickBack},        {m_bt_resetSave.get(), &CParamsView::onClickReset},
        {m_bt_micro.get(), &CParamsView::onClickMicro},     {m_bt_sound.get(), &CParamsView::onClickSound},
        {m_bt_credits.get(), &CParamsView::onClickCredits},
    };
    for (const auto& [button, handler] : buttons) {
        if (active) {
            button->addEventListener(TouchEvent::TOUCH_TAP, this, handler);
        } else {
            button->removeEventListener(TouchEvent::TOUCH_TAP, this, handler);
        }
    }
}

void CParamsView::onClickMicro(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // Read before writeOption replaces the label. With yes showing, wasOn is true, the label
    // becomes no, MICROPHONE becomes false and the shutdown is tracked; switching on is not
    // tracked.
    const bool wasOn = showsYes(*m_bt_micro);
    writeOption(*m_bt_micro, !wasOn, nullptr);
    settings()->MICROPHONE = !wasOn;
    if (wasOn) {
        track(Constants::TRACKER_SHUTDOWN_MICRO);
    }
    CSaveManager::getInstance().saveGame();
}

void CParamsView::onClickSound(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    const bool wasOn = showsYes(*m_bt_sound);
    writeOption(*m_bt_sound, !wasOn, nullptr);
    const auto found = settings();
    // One button drives both mutes, so they move together: switching off sets both to 1, switching
    // on sets both to 0.
    found->MUSIC_MUTE = wasOn ? 1 : 0;
    found->SOUND_MUTE = wasOn ? 1 : 0;
    if (wasOn) {
        track(Constants::TRACKER_SHUTDOWN_AUDIO);
    }
    CSaveManager::getInstance().saveGame();
    // Comes after the settings are changed, since it is the new mute values that have to take
    // effect.
    CAudioManagerClient::applySettings();
}

void CParamsView::onClickLogOutFb(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    CFacebookManager::getInstance().logoutFacebook();
}

void CParamsView::onClickCredits(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // Set before the achievement check, so that the flag is already true when the check runs.
    CCtrlMyData::getInstance().showCredits = true;
    CAchievementManager::getInstance().checkNewAchievWin(true);
    // A fresh credits clip is made at each opening, and hideCredits lets it go.
    m_credits = CLibraryClip::make("MENU_CREDITS");
    CMenuText::writeKey(
        *m_credits->child<runtime::DisplayObjectContainer>("text_title")->child<runtime::TextField>("txt"),
        "CREDITS_MAIN_TITLE", TEXT_SIZE);
    const auto container = m_credits->child<runtime::DisplayObjectContainer>("credits_cont");
    // Each entry names a text field inside "credits_cont", so the names in CCreditsText and in the
    // library clip have to agree.
    for (const CCreditsText::Field& field : CCreditsText::fields()) {
        CMenuText::write(*container->child<runtime::TextField>(field.name), field.text, field.size);
    }
    auto& layers = plime::CLayerManager::getInstance();
    layers.addChild(m_credits, Constants::LAYER_PAUSE);
    // The menu only leaves the layer. m_mc still holds it with its listeners and labels, so
    // hideCredits can put it back without another init.
    layers.removeChild(*m_mc);
    m_credits->child<runtime::SimpleButton>("bt_back")->addEventListener(TouchEvent::TOUCH_TAP, this,
                                                                         &CParamsView::hideCredits);
    track(Constants::TRACKER_CREDITS);
}

void CParamsView::hideCredits(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    m_credits->child<runtime::SimpleButton>("bt_back")->removeEventListener(TouchEvent::TOUCH_TAP, this,
                                                                            &CParamsView::hideCredits);
    auto& layers = plime::CLayerManager::getInstance();
    layers.addChild(m_mc, Constants::LAYER_PAUSE);
    layers.removeChild(*m_credits);
    // A set m_credits means that the credits are up; dispose relies on this to know whether there
    // is a second clip to remove.
    m_credits.reset();
}

void CParamsView::onClickReset(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // The menu's buttons go off before the popup shows and come back only when a refusal has
    // finished closing.
    activeBt(false);
    initPopupReset();
    // Attached before the animation starts, so that the opening event cannot pass unheard.
    m_popupConfirmationDelete->addEventListener(POPUP_OPEN_EVENT, this, &CParamsView::activeBtDelete);
    m_popupConfirmationDelete->setVisible(true);
    m_popupConfirmationDelete->gotoAndPlay(1);
    CAudioManagerClient::playSFX(SOUND_OPEN);
}

// Puts the popup back into its asking state. It shows the question and both buttons again because
// onClickYesReset hides them. Here "bt_2" is yes and "bt_1" is no.
void CParamsView::initPopupReset() {
    const auto popup = m_popupConfirmationDelete->child<runtime::DisplayObjectContainer>("popup");
    const auto yes = popup->child<runtime::SimpleButton>("bt_2");
    const auto no = popup->child<runtime::SimpleButton>("bt_1");
    writeAnswer(*yes, "COMMON_YES");
    writeAnswer(*no, "COMMON_NO");
    yes->setVisible(true);
    no->setVisible(true);
    const auto question = popup->child<runtime::TextField>("txt_1");
    question->setVisible(true);
    CMenuText::writeKey(*question, "POPUP_DELETE_SAVE_TEXT", POPUP_TEXT_SIZE);
    CMenuText::write(*popup->child<runtime::TextField>("txt_2"), "", POPUP_TEXT_SIZE);
}

void CParamsView::activeBtDelete(runtime::Event&) {
    // Serves one opening only; onClickReset attaches it anew for the next.
    m_popupConfirmationDelete->removeEventListener(POPUP_OPEN_EVENT, this, &CParamsView::activeBtDelete);
    armAnswers(true);
}

// Adds or removes the taps of both answers together. The buttons are looked up by name each time,
// so the popup clip must still be held.
void CParamsView::armAnswers(bool armed) {
    const auto popup = m_popupConfirmationDelete->child<runtime::DisplayObjectContainer>("popup");
    const auto yes = popup->child<runtime::SimpleButton>("bt_2");
    const auto no = popup->child<runtime::SimpleButton>("bt_1");
    if (armed) {
        yes->addEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickYesReset);
        no->addEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickNoReset);
    } else {
        yes->removeEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickYesReset);
        no->removeEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickNoReset);
    }
}

void CParamsView::onClickNoReset(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    m_delete = false;
    // Disarmed before the closing animation, so a second tap during it cannot change m_delete.
    armAnswers(false);
    hidePopup();
}

void CParamsView::onClickYesReset(TouchEvent&) {
    CAudioManagerClient::playSoundButton();
    // Only notes the choice. The save is untouched until endAnimPopupDelete sees the popup closed.
    m_delete = true;
    armAnswers(false);
    const auto popup = m_popupConfirmationDelete->child<runtime::DisplayObjectContainer>("popup");
    // The question and its buttons make way for the confirmation, which is written into the
    // popup's other field, "txt_2".
    popup->child("bt_2")->setVisible(false);
    popup->child("bt_1")->setVisible(false);
    popup->child("txt_1")->setVisible(false);
    CMenuText::writeKey(*popup->child<runtime::TextField>("txt_2"), "POPUP_DELETE_SAVE_CONFIRMATION", POPUP_TEXT_SIZE);
    // The popup stays for CONFIRMATION_FRAMES, 60, before it closes. dispose does not cancel this
    // wait, which is why hidePopup checks that the popup is still there.
    plime::CWaiter::wait(whileAlive(*this, [this] { hidePopup(); }), CONFIRMATION_FRAMES);
}

void CParamsView::hidePopup() {
    if (!m_popupConfirmationDelete) {
        return;
    }
    // The flag keeps a second call during the closing from attaching another frame listener.
    if (!m_watching) {
        m_watching = true;
        m_popupConfirmationDelete->addEventListener(runtime::event::ENTER_FRAME, this,
                                                    &CParamsView::endAnimPopupDelete);
    }
    m_popupConfirmationDelete->gotoAndPlay(POPUP_OPEN_FRAME + 1);
    CAudioManagerClient::playSFX(SOUND_CLOSE);
}

// Runs on each frame of the closing and does nothing until the last one. Then it stops watching
// and either hands the menu back or carries out the deletion.
void CParamsView::endAnimPopupDelete(runtime::Event&) {
    if (m_popupConfirmationDelete->currentFrame() != m_popupConfirmationDelete->totalFrames()) {
        return;
    }
    m_watching = false;
    m_popupConfirmationDelete->removeEventListener(runtime::event::ENTER_FRAME, this, &CParamsView::endAnimPopupDelete);
    if (!m_delete) {
        // Refused: the five buttons that onClickReset switched off work again, and the view stays
        // open.
        activeBt(true);
        return;
    }
    // confirmReset
    track(Constants::TRACKER_DELETE_PROGRESS);
    // Reset before leaving, so that a listener of BACK that rebuilds from the save finds the
    // progress already gone.
    CSaveManager::getInstance().resetSave();
    leave(true);
}

void CParamsView::onClickBack(TouchEvent&) {
    leave(false);
}

// The common way out for the back button and for a finished deletion. It only sends the event;
// taking the view down through dispose is left to the listener.
void CParamsView::leave(bool reset) {
    CAudioManagerClient::playSoundButton();
    // Taken off before the event goes out, because a listener may call dispose during the dispatch
    // and empty m_btBack.
    m_btBack->removeEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickBack);
    if (reset) {
        CEventWithParam event(plime::EventGame::BACK, std::string("reset"));
        dispatchEvent(event);
    } else {
        dispatchEventWith(plime::EventGame::BACK);
    }
}

void CParamsView::dispose() {
    // m_mc is null before init and after a first dispose. The lines below dereference members that
    // are set along with it, so they depend on this check.
    if (!m_mc) {
        return;
    }
    auto& layers = plime::CLayerManager::getInstance();
    layers.removeChild(*m_mc);
    if (m_credits) {
        m_credits->child<runtime::SimpleButton>("bt_back")->removeEventListener(TouchEvent::TOUCH_TAP, this,
                                                                                &CParamsView::hideCredits);
        layers.removeChild(*m_credits);
    }
    // The view can be disposed of with the popup opening, waiting or closing, so the listeners of
    // all these stages are removed whatever the current one. This has to precede the resets, as
    // activeBt and armAnswers use the members.
    activeBt(false);
    armAnswers(false);
    m_bt_fb->removeEventListener(TouchEvent::TOUCH_TAP, this, &CParamsView::onClickLogOutFb);
    m_popupConfirmationDelete->removeEventListener(POPUP_OPEN_EVENT, this, &CParamsView::activeBtDelete);
    m_popupConfirmationDelete->removeEventListener(runtime::event::ENTER_FRAME, this, &CParamsView::endAnimPopupDelete);
    m_popupConfirmationDelete.reset();
    m_credits.reset();
    m_mc.reset();
    m_btBack.reset();
    m_bt_resetSave.reset();
    m_bt_micro.reset();
    m_bt_sound.reset();
    m_bt_credits.reset();
    m_bt_fb.reset();
    m_btNote.reset();
}

} // namespace client
