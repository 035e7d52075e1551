/*
 * Drives a panel clip by watching its frame number: each frame event either does nothing, allows
 * the skip, plays the exit sound or ends the panel. One panel is handled at a time, and both play
 * and the last frame go through stop, which removes the listeners and forgets the clip.
 */
#include "client/minigames/common/CInstructionPanel.hpp"

#include "client/config/Constants.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

constexpr const char* SOUND_IN = "sound/START_PANEL_Jeux_Entree.mp3";
constexpr const char* SOUND_OUT = "sound/START_PANEL_Jeux_Sortie.mp3";
constexpr double SOUND_OUT_VOLUME = 0.9;
constexpr double TEXT_SIZE = 90;
constexpr int TEXT_MIN = 50;

} // namespace

void CInstructionPanel::play(std::shared_ptr<runtime::MovieClip> panel, const std::string& text,
                             std::function<void()> ended) {
    // A panel still playing is dropped here, and its callback with it, before the new one is
    // stored.
    stop();
    m_panel = std::move(panel);
    m_ended = std::move(ended);
    auto field = m_panel->child<runtime::DisplayObjectContainer>("instructions")->child<runtime::TextField>("txt");
    plime::CTextFormatManager::applyFontToTextField(*field, Constants::FONT_1, TEXT_SIZE);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setText(text);
    // Must follow setText, since the size is fitted to the text already in the field, between 50
    // and 90.
    plime::CTextFormatManager::adjustTextSizeToTextField(*field, true, TEXT_MIN, static_cast<int>(TEXT_SIZE));
    m_panel->setVisible(true);
    m_panel->addEventListener(runtime::event::ENTER_FRAME, this, &CInstructionPanel::onFrame);
    m_panel->gotoAndPlay(ENTRY);
    CAudioManagerClient::playSFX(SOUND_IN);
}

void CInstructionPanel::stop() {
    if (m_panel) {
        m_panel->removeEventListener(runtime::event::ENTER_FRAME, this, &CInstructionPanel::onFrame);
        m_panel->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CInstructionPanel::onSkip);
    }
    m_panel.reset();
    m_ended = nullptr;
}

void CInstructionPanel::onFrame(runtime::Event&) {
    const int frame = m_panel->currentFrame();
    if (frame == m_panel->totalFrames()) {
        m_panel->stop();
        m_panel->setVisible(false);
        // Taken out before stop, which clears m_ended. Calling it last, with the members already
        // empty, lets the callback start another panel on this object.
        auto ended = std::move(m_ended);
        stop();
        if (ended) {
            ended();
        }
    } else if (frame == SKIPPABLE) {
        // Taps before frame 20 do nothing, as the listener is added only now.
        m_panel->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CInstructionPanel::onSkip);
    } else if (frame == EXIT) {
        CAudioManagerClient::playSFX(SOUND_OUT, 1, "current_domain", SOUND_OUT_VOLUME);
    }
}

// Removes itself first, so that another tap cannot send the panel back to the start of its exit.
void CInstructionPanel::onSkip(runtime::TouchEvent&) {
    m_panel->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CInstructionPanel::onSkip);
    m_panel->gotoAndPlay(EXIT);
    // The jump lands between frames, so no frame event finds the panel at its exit: its sound starts here.
    CAudioManagerClient::playSFX(SOUND_OUT, 1, "current_domain", SOUND_OUT_VOLUME);
}

} // namespace client
