/*
 * Drives one popup clip by its playhead. show fills the clip from a table row, puts it on the
 * popup layer and starts it; onFrame then watches the frames, arms the buttons once the clip rests
 * on OPEN_FRAME and clears up at the last frame. The button handlers only note what is wanted and
 * call close, so the login and permission callbacks run from onFrame, after the clip has left its
 * layer. m_watching tells whether the frame listener is registered, and m_gate decides whether
 * show does anything.
 */
#include "client/social/CWarningPopup.hpp"

#include <array>

#include "client/config/Constants.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

using runtime::TouchEvent;

constexpr double TITLE_SIZE = 50;
constexpr double CONTENT_SIZE = 30;
constexpr double VALID_SIZE = 25;
constexpr double CONNECT_SIZE = 50;
constexpr const char* SOUND_OPEN = "sound/POPUP_OPEN.mp3";
constexpr const char* SOUND_CLOSE = "sound/POPUP_CLOSE.mp3";
// An icon named by a row of STATES must be listed here too, because fill hides only these before
// it shows one. An unlisted icon would stay visible in later states.
constexpr std::array ICONS{"deconnection", "connection_bad", "connection_good", "liked"};

// `title` and `content` are dictionary keys, `icon` is the name of a child of the popup. `valid`
// picks the button: true shows the confirm button, false the connect button, never both.
struct StateLook {
    const char* state;
    const char* title;
    const char* content;
    bool valid;
    const char* icon;
};

// The second row, NO_CONNECT, is also the fallback for an unknown state, so it has to keep its
// place. NO_CONNECT_FB is the only row with `valid` false, and arm tests that name, not the flag:
// another such row would show a connect button that has no listener.
constexpr std::array STATES{
    StateLook{"NO_CONNECT_FB", "POPUP_NEED_LOGIN_FB_TITLE", "POPUP_NEED_LOGIN_FB_CONTENT", false, "connection_bad"},
    StateLook{"NO_CONNECT", "POPUP_OFFLINE_TITLE", "POPUP_OFFLINE_CONTENT", true, "connection_bad"},
    StateLook{"NO_PERM_USER_FRIENDS", "POPUP_FACEBOOK_NO_PERM_TITLE", "POPUP_FACEBOOK_NO_PERM_CONTENT", true,
              "connection_bad"},
    StateLook{"CONNECTED_FB_GOOD", "POPUP_FACEBOOK_CONNECTED_TITLE", "POPUP_FACEBOOK_CONNECTED_CONTENT", true,
              "connection_good"},
    StateLook{"CONNECTED_FB_BAD", "POPUP_OFFLINE_TITLE", "POPUP_OFFLINE_CONTENT", true, "connection_bad"},
    StateLook{"LIKE_IS_GOOD", "POPUP_FACEBOOK_LIKE_TITLE", "POPUP_FACEBOOK_LIKE_CONTENT", true, "liked"},
    StateLook{"NO_TWITTER", "TEXT_NO_TWITTER_TITLE", "TEXT_NO_TWITTER_DESC", true, "connection_bad"},
    StateLook{"LOGGOUT_FB", "POPUP_FACEBOOK_LOGOUT_TITLE", "POPUP_FACEBOOK_LOGOUT_CONTENT", true, "deconnection"},
};

constexpr int MIN_TEXT_SIZE = 16;

std::string text(const std::string& key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

/// Smaller than `size` only when the text would not fit its field, as the other screens do.
void writeKey(runtime::TextField& field, const std::string& key, double size) {
    // The fit comes last because it depends on both the font and the text. A title starts at 50
    // and may shrink down to 16.
    plime::CTextFormatManager::applyFontToTextField(field, Constants::FONT_1, size);
    field.setText(text(key));
    plime::CTextFormatManager::adjustTextSizeToTextField(field, false, MIN_TEXT_SIZE, static_cast<int>(size));
}

} // namespace

// The container is moved into its member first and the children are then found through that
// member, so m_container must stay declared before them in the class.
CWarningPopup::CWarningPopup(std::shared_ptr<runtime::MovieClip> container, std::function<void()> onLogin,
                             std::function<void()> onPermission)
    : m_container(std::move(container)),
      m_popup(m_container->child<runtime::MovieClip>("popup")),
      m_btValid(m_popup->child<runtime::SimpleButton>("bt_valid")),
      m_btConnect(m_popup->child<runtime::SimpleButton>("bt_fb_connect")),
      m_btClose(m_popup->child<runtime::SimpleButton>("bt_close")),
      m_onLogin(std::move(onLogin)),
      m_onPermission(std::move(onPermission)) {
    m_container->gotoAndStop(1);
    CButtonLabel::write(*m_btConnect, text("PARAMETERS_FACEBOOK_LOGIN"), CONNECT_SIZE);
    setConfirmText("COMMON_OK");
}

void CWarningPopup::setConfirmText(const std::string& key) {
    CButtonLabel::write(*m_btValid, text(key), VALID_SIZE);
}

void CWarningPopup::show(const std::string& state) {
    // With the gate shut the current state and the clip stay as they are, and the request is not
    // kept for later.
    if (!m_gate) {
        return;
    }
    m_statePopup = state;
    // Both flags are cleared before fill runs, since fill may set m_waitToPermUser for the new
    // state. In the other order that request would be lost.
    m_waitToConnect = false;
    m_waitToPermUser = false;
    disarm();
    fill(state);
    if (!m_watching) {
        m_watching = true;
        m_container->addEventListener(runtime::event::ENTER_FRAME, this, &CWarningPopup::onFrame);
    }
    plime::CLayerManager::getInstance().addChild(m_container, Constants::LAYER_POPUP);
    m_container->play();
    CAudioManagerClient::playSFX(SOUND_OPEN);
}

void CWarningPopup::fill(const std::string& state) {
    for (const char* icon : ICONS) {
        m_popup->child(icon)->setVisible(false);
    }
    const auto look =
        std::find_if(STATES.begin(), STATES.end(), [&](const StateLook& one) { return one.state == state; });
    const StateLook& shown = look == STATES.end() ? STATES[1] : *look;
    writeKey(*m_popup->child<runtime::TextField>("txt_1"), shown.title, TITLE_SIZE);
    writeKey(*m_popup->child<runtime::TextField>("txt_2"), shown.content, CONTENT_SIZE);
    m_btValid->setVisible(shown.valid);
    m_btConnect->setVisible(!shown.valid);
    // Replaces a text left by an earlier setConfirmText. A caller that wants other words on the
    // button has to set them after show.
    if (shown.valid) {
        setConfirmText("COMMON_OK");
    }
    m_popup->child(shown.icon)->setVisible(true);
    if (state == "CONNECTED_FB_GOOD") {
        CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_FB, Constants::TRACKER_CONNECTED, "");
    } else if (state == "NO_PERM_USER_FRIENDS") {
        m_waitToPermUser = true;
    }
}

void CWarningPopup::onFrame(runtime::Event&) {
    const int frame = m_container->currentFrame();
    // The clip is off its layer, the gate is shut and the flag is cleared before a callback runs.
    // A callback may therefore open the gate and call show again without this code undoing it
    // afterwards.
    if (frame == m_container->totalFrames()) {
        m_watching = false;
        m_container->removeEventListener(runtime::event::ENTER_FRAME, this, &CWarningPopup::onFrame);
        m_container->stop();
        plime::CLayerManager::getInstance().removeChild(*m_container);
        m_gate = false;
        if (m_waitToConnect) {
            m_waitToConnect = false;
            m_onLogin();
        } else if (m_waitToPermUser) {
            m_waitToPermUser = false;
            m_onPermission();
        }
    } else if (frame == OPEN_FRAME && !m_container->isPlaying()) {
        // Frames 1 to 10 pass without effect; on 11 the clip must also have stopped before the
        // buttons come alive. The frame listener is then not needed until close adds it again.
        m_watching = false;
        m_container->removeEventListener(runtime::event::ENTER_FRAME, this, &CWarningPopup::onFrame);
        arm();
    }
}

void CWarningPopup::arm() {
    if (m_statePopup == "NO_CONNECT_FB") {
        m_btConnect->addEventListener(TouchEvent::TOUCH_TAP, this, &CWarningPopup::onConnect);
    } else {
        m_btValid->addEventListener(TouchEvent::TOUCH_TAP, this, &CWarningPopup::onValid);
    }
    m_btClose->addEventListener(TouchEvent::TOUCH_TAP, this, &CWarningPopup::onClose);
}

// Removes all three listeners without asking which of them arm had added, so show and close can
// call it in any state.
void CWarningPopup::disarm() {
    m_btConnect->removeEventListener(TouchEvent::TOUCH_TAP, this, &CWarningPopup::onConnect);
    m_btValid->removeEventListener(TouchEvent::TOUCH_TAP, this, &CWarningPopup::onValid);
    m_btClose->removeEventListener(TouchEvent::TOUCH_TAP, this, &CWarningPopup::onClose);
}

void CWarningPopup::onConnect(TouchEvent&) {
    m_waitToConnect = true;
    close();
}

void CWarningPopup::onValid(TouchEvent&) {
    if (m_statePopup == "NO_PERM_USER_FRIENDS") {
        m_waitToPermUser = true;
    }
    close();
}

void CWarningPopup::onClose(TouchEvent&) {
    close();
}

void CWarningPopup::close() {
    CAudioManagerClient::playSoundButton();
    // Done before the clip moves, so that a second tap during the closing frames cannot send it
    // back to frame 12.
    disarm();
    // onFrame dropped its listener when it armed the buttons. If it were not added again here, the
    // last frame would go unnoticed: the popup would stay on its layer and no pending action would
    // run.
    if (!m_watching) {
        m_watching = true;
        m_container->addEventListener(runtime::event::ENTER_FRAME, this, &CWarningPopup::onFrame);
    }
    m_container->gotoAndPlay(OPEN_FRAME + 1);
    CAudioManagerClient::playSFX(SOUND_CLOSE);
}

} // namespace client
