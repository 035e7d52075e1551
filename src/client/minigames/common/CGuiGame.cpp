/*
 * Builds the in-game clip, runs its instruction panel and turns taps into events for whoever runs
 * the game. The pause button's listener is the main state: it is taken off while instructions
 * play, after a pause tap and while the menu is open, and put back when these end. A tap never
 * pauses or resumes anything by itself; the menu opens and closes only through showMenuPause and
 * hideMenuPause. Call init before the rest, and dispose at the end to release the clips.
 */
#include "client/minigames/common/CGuiGame.hpp"

#include <algorithm>

#include "client/config/Constants.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CButtonLabel.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

constexpr const char* PANEL_CLIP = "START_PANEL";

using runtime::TouchEvent;

constexpr const char* SOUND_PAUSE = "sound/BOUTON_PAUSE.mp3";
constexpr const char* SOUND_CONTINUE = "sound/BOUTON_MENU_PAUSE_CONTINUE.mp3";
constexpr const char* SOUND_QUIT = "sound/BOUTON_MENU_PAUSE_QUITTER.mp3";
constexpr double MENU_LABEL_SIZE = 50;

std::string text(const char* key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

} // namespace

// Only finds and prepares the clips; nothing is on a layer until addGui. The pause button is
// already armed on return, and startInstructions disarms it again.
void CGuiGame::init() {
    m_mc = CLibraryClip::make("GUI_IN_GAME");
    const auto gaugeClip = m_mc->child<runtime::DisplayObjectContainer>("jauge_clip");
    m_gauge = gaugeClip->child("jauge_anime");
    m_gaugeBG = gaugeClip->child<runtime::MovieClip>("jauge");
    m_instructions = m_mc->child<runtime::MovieClip>("start_panel");
    // Unseen until the intro ends, the panel's dimmer, plate and buttons have long been evicted by then: its first
    // frames would rasterise them as it pops in.
    m_panelAhead = plime::CResourceManager::getInstance().warmAhead({PANEL_CLIP});
    m_btPause = m_mc->child<runtime::SimpleButton>("pause");
    // The bar only shows time: touches go through it to the game.
    gaugeClip->setTouchable(false);
    gaugeClip->setTouchChildren(false);
    enableGui();
}

void CGuiGame::addGui() {
    // Starts the bar full, whatever scale the clip was drawn at.
    m_gauge->setScaleX(FULL_SCALE);
    plime::CLayerManager::getInstance().addChild(m_mc, Constants::LAYER_GUI);
}

// The order matters: hideMenuPause arms the pause button again, so disableGui must come after it,
// and before m_btPause is reset. A second call finds the pointers null and changes nothing.
void CGuiGame::dispose() {
    if (m_menuPause) {
        hideMenuPause();
    }
    if (m_mc) {
        plime::CLayerManager::getInstance().removeChild(*m_mc);
    }
    // Drops the panel's end callback, so that instructions cut short never start the game.
    m_panel.stop();
    m_panelAhead.reset();
    disableGui();
    m_gauge.reset();
    m_gaugeBG.reset();
    m_instructions.reset();
    m_btPause.reset();
    m_callback = nullptr;
    m_mc.reset();
}

// Plays the panel with the pause button off, then calls back once. The callback is kept in
// m_callback so that dispose can drop it.
void CGuiGame::startInstructions(const std::string& instruction, std::function<void()> callback) {
    disableGui();
    m_callback = std::move(callback);
    m_panel.play(m_instructions, instruction, whileAlive(*this, [this] {
                     m_panelAhead.reset();
                     // Emptying the member before the call lets the callback start new
                     // instructions without having its own callback overwritten.
                     if (auto ended = std::exchange(m_callback, nullptr)) {
                         ended();
                     }
                     // The callback may have disposed this HUD, which clears m_mc; the pause
                     // button is then left alone.
                     if (m_mc) {
                         enableGui();
                     }
                 }));
}

void CGuiGame::disableGui() {
    if (m_btPause) {
        m_btPause->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onPause);
    }
}

void CGuiGame::enableGui() {
    if (m_btPause) {
        m_btPause->addEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onPause);
    }
}

// A null sound sends the event without playing anything. The type is captured as a pointer, so it
// must outlive the wait, as the EventGame constants do.
void CGuiGame::answerLater(const char* sound, const char* type) {
    if (sound != nullptr) {
        CAudioManagerClient::playSFX(sound);
    }
    plime::CWaiter::wait(whileAlive(*this, [this, type] { dispatchEventWith(type); }), ANSWER_FRAMES);
}

void CGuiGame::onPause(TouchEvent&) {
    // Disarmed before the wait, so that a second tap within those 10 frames does not send a second
    // pause.
    disableGui();
    answerLater(SOUND_PAUSE, plime::EventGame::PAUSE_GAME);
}

void CGuiGame::showMenuPause() {
    disableGui();
    m_menuPause = CLibraryClip::make("MENU_PAUSE");
    m_btContinue = m_menuPause->child<runtime::SimpleButton>("continuer");
    m_btRestart = m_menuPause->child<runtime::SimpleButton>("recommencer");
    m_btQuit = m_menuPause->child<runtime::SimpleButton>("retour");
    m_btContinue->addEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onContinue);
    CButtonLabel::write(*m_btContinue, text("PAUSE_RESUME"), MENU_LABEL_SIZE);
    m_btRestart->addEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onRestart);
    CButtonLabel::write(*m_btRestart, text("PAUSE_RESTART"), MENU_LABEL_SIZE);
    m_btQuit->addEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onQuit);
    CButtonLabel::write(*m_btQuit, text("PAUSE_EXIT"), MENU_LABEL_SIZE);
    plime::CLayerManager::getInstance().addChild(m_menuPause, Constants::LAYER_PAUSE);
}

// The three buttons are set together and reset together, so testing the first one is enough.
void CGuiGame::disarmMenu() {
    if (m_btContinue) {
        m_btContinue->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onContinue);
        m_btRestart->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onRestart);
        m_btQuit->removeEventListener(TouchEvent::TOUCH_TAP, this, &CGuiGame::onQuit);
    }
}

// Also works with no menu open: it then only arms the pause button.
void CGuiGame::hideMenuPause() {
    enableGui();
    disarmMenu();
    if (m_menuPause) {
        plime::CLayerManager::getInstance().removeChild(*m_menuPause);
    }
    m_menuPause.reset();
    m_btContinue.reset();
    m_btRestart.reset();
    m_btQuit.reset();
}

void CGuiGame::onContinue(TouchEvent&) {
    disarmMenu();
    answerLater(SOUND_CONTINUE, plime::EventGame::RESUME_GAME);
}

void CGuiGame::onRestart(TouchEvent&) {
    disarmMenu();
    // Sent at once and without a sound, unlike the two other answers. The menu is disarmed first,
    // since a listener may close it during this call.
    dispatchEventWith(plime::EventGame::REPLAY_GAME);
}

void CGuiGame::onQuit(TouchEvent&) {
    disarmMenu();
    answerLater(SOUND_QUIT, plime::EventGame::CLOSE_GAME);
}

// Ratios outside 0 to 1 are clamped first. With fixedScale, 0.5 gives a scale of 0.6 and 1.4 gives
// 1.2; without it, the full width is the score client's scaleGaugeTime.
void CGuiGame::changeGaugeValue(double ratio, bool fixedScale) {
    ratio = std::clamp(ratio, 0.0, 1.0);
    if (m_gauge) {
        m_gauge->setScaleX(ratio * (fixedScale ? FULL_SCALE : CScoreClient::getInstance().scaleGaugeTime));
    }
}

// Hiding wins over playing. With both arguments left out, the mark is shown and held still on
// frame 2.
void CGuiGame::changeBGGauge(bool hide, bool play) {
    const auto extra = m_gaugeBG->child<runtime::MovieClip>("extra_time");
    if (hide) {
        extra->setVisible(false);
        return;
    }
    extra->setVisible(true);
    if (play) {
        extra->gotoAndPlay(2);
    } else {
        extra->gotoAndStop(2);
    }
}

} // namespace client
