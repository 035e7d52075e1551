/*
 * Wires the social controls of a menu. initMC takes the clips over, finds the children it needs,
 * writes the labels and passes the buttons on to the Facebook and invitation managers. From then
 * on onOpen and onClose hand the turn to each other: one of them is registered at a time, and both
 * move the panel with the same play() call. dispose undoes this by dropping the listeners and the
 * references.
 */
#include "client/social/CSocialView.hpp"

#include <array>
#include <utility>

#include "client/config/Constants.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CInviteGameManager.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr const char* SOUND_OPEN = "sound/PANNEAU_FACEBOOK_OPEN.mp3";
constexpr const char* SOUND_CLOSE = "sound/PANNEAU_FACEBOOK_CLOSE.mp3";
// Pairs the name of a button inside the panel with the dictionary key of its label. A row here
// only brings a label; the button itself is handed over by the initBt calls in initMC.
constexpr std::array<std::pair<const char*, const char*>, 4> BUTTONS{{{"bt_facebook", "POPUP_INVITE_FB_TEXT"},
                                                                      {"bt_twitter", "POPUP_INVITE_TWITTER_TEXT"},
                                                                      {"bt_mail", "POPUP_INVITE_MAIL_TEXT"},
                                                                      {"bt_sms", "POPUP_INVITE_SMS_TEXT"}}};

std::string text(const char* key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

} // namespace

// The three arguments must be set, since they are dereferenced without a test, and the panel needs
// children under the names used here. Only onOpen is registered at first, so the panel has to
// start out closed.
void CSocialView::initMC(std::shared_ptr<runtime::MovieClip> panel, std::shared_ptr<runtime::SimpleButton> like,
                         std::shared_ptr<runtime::SimpleButton> login) {
    m_invitPanel = std::move(panel);
    m_btLike = std::move(like);
    m_loginFb = std::move(login);
    m_btInvit = m_invitPanel->child("bt_invit");
    m_btEmpty = m_invitPanel->child<runtime::SimpleButton>("bt_empty");
    m_panel = m_invitPanel->child<runtime::DisplayObjectContainer>("invit_panel");
    m_invitPanel->setX(Constants::POS_LEFT_TOP);
    m_btInvit->addEventListener(TouchEvent::TOUCH_TAP, this, &CSocialView::onOpen);
    m_btLike->setX(Constants::POS_RIGHT_TOP);
    m_loginFb->setX(Constants::POS_RIGHT_TOP);

    const auto invite = m_panel->child<runtime::TextField>("txt_invit");
    plime::CTextFormatManager::applyFontToTextField(*invite, Constants::FONT_1, TEXT_SIZE);
    invite->setText(text("POPUP_INVITE_TEXT"));
    for (const auto& [name, key] : BUTTONS) {
        CButtonLabel::write(*m_panel->child<runtime::SimpleButton>(name), text(key), TEXT_SIZE);
    }
    CFacebookManager::getInstance().initBt(m_loginFb, m_btLike, m_panel->child<runtime::SimpleButton>("bt_facebook"));
    CInviteGameManager::getInstance().initBt(m_panel->child<runtime::SimpleButton>("bt_twitter"),
                                             m_panel->child<runtime::SimpleButton>("bt_mail"),
                                             m_panel->child<runtime::SimpleButton>("bt_sms"));
}

void CSocialView::onOpen(TouchEvent&) {
    CAudioManagerClient::playSFX(SOUND_OPEN);
    // Without this a second tap on the envelope would play the panel again while it is open.
    // onClose puts the listener back.
    m_btInvit->removeEventListener(TouchEvent::TOUCH_TAP, this, &CSocialView::onOpen);
    // No code in this class stops the clip, so where it halts is up to its own timeline.
    m_invitPanel->play();
    m_btEmpty->addEventListener(TouchEvent::TOUCH_TAP, this, &CSocialView::onClose);
}

void CSocialView::onClose(TouchEvent&) {
    CAudioManagerClient::playSFX(SOUND_CLOSE);
    m_btEmpty->removeEventListener(TouchEvent::TOUCH_TAP, this, &CSocialView::onClose);
    m_invitPanel->play();
    m_btInvit->addEventListener(TouchEvent::TOUCH_TAP, this, &CSocialView::onOpen);
}

void CSocialView::dispose() {
    // The two buttons are set together with the panel, so one test covers them when initMC has not
    // run or dispose comes twice. Both listeners are removed because the panel may be open or
    // closed at this moment.
    if (m_invitPanel) {
        m_btInvit->removeEventListener(TouchEvent::TOUCH_TAP, this, &CSocialView::onOpen);
        m_btEmpty->removeEventListener(TouchEvent::TOUCH_TAP, this, &CSocialView::onClose);
    }
    CFacebookManager::getInstance().disposeBt();
    m_invitPanel.reset();
    m_btInvit.reset();
    m_btEmpty.reset();
    m_panel.reset();
    m_btLike.reset();
    m_loginFb.reset();
}

} // namespace client
