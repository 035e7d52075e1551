#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/minigames/common/CGuiGame.hpp"
#include "client/rules/CCommonRulesData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/library/ClipLibrary.hpp"

namespace client {

class CGaugeScore;

/// The base of the gameplay views, one a mini-game kind. It holds the kind's game clip, plays the cinematics and
/// their sound cues, owns the HUD and pause menu, runs the time gauge (whole seconds counted down once a second on
/// the shared tick timer), shows the instruction text and the points bubbles, handles the in-game pause, and shows
/// the score gauge after the game. A kind reports its result through the score state, then sends "end_game".
///
/// A kind's `init` sets `PATH_SOUND` and calls the base first; its `start` calls the base when the HUD and the
/// instruction panel are to begin, then sets each axis it scores to 0; its `pause` and `resume` stop and restart
/// everything that can advance or end its game and call the base; its `cleanGame` and `dispose` release its own
/// parts and call the base last.
class CGamePlayMJView : public runtime::Sprite {
public:
    static constexpr const char* PATH_SOUND_COMMUN = "MJ/sound/";

    ~CGamePlayMJView() override;

    virtual void dispose();
    virtual void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules);
    void playGame();
    void playIntro();
    void endIntro(runtime::Event& event);
    void playExtro();
    void endExtro(runtime::Event& event);
    virtual void start();
    virtual void showFeedBack(const std::string& axis, runtime::Point point);
    /// Seconds spent: the budget less the seconds left, at least 0.
    std::int32_t getTime() const;
    void showGaugeScore();
    virtual void pause();
    void pauseInGame();
    void pauseInGame(runtime::Event&) { pauseInGame(); }
    virtual void resume();
    void removeGame();
    bool cineEnd() const { return m_cineEnd; }
    void disableGui();

    bool m_pauseInGame = false;

    /// The game is running: its instruction panel has ended and its outcome is not decided.
    bool isRunning() const { return m_instructionsDone && !m_endGame; }

protected:
    void setTextInstructions(std::string text) { m_textInstructions = std::move(text); }
    void showFxTextInstruction(double holdMs = 2500, double fadeSeconds = 0.5, std::function<void()> callback = {});
    /// The HUD's instruction panel has played out: the game runs from now on.
    virtual void hideInstructions();
    void startGauge();
    void decreaseGauge();
    std::int32_t getTimeRemainingGauge() const { return m_time_remaining; }
    /// Takes whole seconds off the time left; below one second the game ends, lost.
    void removeTimeGauge(std::int32_t seconds);
    virtual void endTimer(bool win = false);
    virtual void cleanGame();
    void playSfxJingle();
    /// What the cinematics are built with, for art that takes parameters (the day's organ); none by default.
    virtual runtime::library::Arguments cinematicArguments() const { return {}; }

    std::shared_ptr<runtime::TextField> m_textFieldInstructions;
    std::string m_textInstructions;
    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::MovieClip> m_intro;
    std::shared_ptr<runtime::MovieClip> m_extro;
    std::shared_ptr<CGaugeScore> m_gaugeScore;
    std::shared_ptr<CGuiGame> m_gui;
    std::int64_t m_timerGauge = -1;
    std::shared_ptr<CCommonRulesData> m_rules;
    std::int32_t m_time = 0;
    bool m_endGame = false;
    bool m_cineEnd = true;
    std::string PATH_SOUND;
    bool m_showFeedBackPhysic = false;
    bool m_showFeedBackSocial = false;
    bool m_showFeedBackMental = false;

private:
    void playSound(const std::string& cueSet);
    void initInstructions();
    void resumeInGame(runtime::Event& event);
    void closeGame(runtime::Event& event);
    void replayGame(runtime::Event& event);
    void onGaugeNext(runtime::Event& event);
    /// Builds a cinematic, or nothing with an error line when the libraries lack it.
    std::shared_ptr<runtime::MovieClip> startCinematic(const std::string& name,
                                                       void (CGamePlayMJView::*watch)(runtime::Event&));
    void endCinematic(std::shared_ptr<runtime::MovieClip>& clip, void (CGamePlayMJView::*watch)(runtime::Event&),
                      const char* finished);
    void stopClock();
    bool isAlarmClock() const;

    std::int32_t m_time_remaining = 0;
    bool m_standardGauge = false;
    bool m_instructionsDone = false;
    bool m_disposed = false;
};

} // namespace client
