#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/minigames/common/CInstructionPanel.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/load/Loader.hpp"

namespace client {

/// The head-up display of one mini-game: the time bar, its extra-time mark, the instruction panel that opens every
/// game, the pause button and the pause menu. It reports the player's choices as events ("pause_game",
/// "resume_game", "replay_game", "close_game") and keeps no game state. Its clips go on layers; it is never shown.
class CGuiGame final : public runtime::Sprite {
public:
    /// The bar is drawn full at this horizontal scale, which the alarm clock keeps.
    static constexpr double FULL_SCALE = 1.2;
    /// The pause button, continue and quit answer this many frames after their tap, so that their sound is heard.
    static constexpr int ANSWER_FRAMES = 10;

    void init();
    void addGui();
    void dispose();
    void startInstructions(const std::string& text, std::function<void()> callback);
    void disableGui();
    void enableGui();
    void showMenuPause();
    void hideMenuPause();
    void changeGaugeValue(double ratio, bool fixedScale = false);
    void changeBGGauge(bool hide = false, bool play = false);

    bool isMenuOpen() const { return m_menuPause != nullptr; }

private:
    void onPause(runtime::TouchEvent& event);
    void onContinue(runtime::TouchEvent& event);
    void onRestart(runtime::TouchEvent& event);
    void onQuit(runtime::TouchEvent& event);
    void disarmMenu();
    /// Plays `sound` now and sends `type` ANSWER_FRAMES later, unless this HUD is gone by then.
    void answerLater(const char* sound, const char* type);

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::DisplayObject> m_gauge;
    std::shared_ptr<runtime::MovieClip> m_gaugeBG;
    std::shared_ptr<runtime::SimpleButton> m_btPause;
    std::shared_ptr<runtime::MovieClip> m_instructions;
    std::function<void()> m_callback;
    CInstructionPanel m_panel;
    /// The panel's drawings, warmed while the game's intro plays, until it has shown.
    runtime::Loader::Hold m_panelAhead;
    std::shared_ptr<runtime::MovieClip> m_menuPause;
    std::shared_ptr<runtime::SimpleButton> m_btContinue;
    std::shared_ptr<runtime::SimpleButton> m_btRestart;
    std::shared_ptr<runtime::SimpleButton> m_btQuit;
};

} // namespace client
