#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// Simon: the characters of a scene (football, volleyball or disco, by `bg`) sing a sequence, one after another;
/// then the player taps them in the same order. A wrong tap costs a mistake and replays the whole sequence, which
/// the player then starts again from its first step. Repeating it all wins. The clock runs only during the
/// player's turns. It scores mental points per second left at the last correct tap and social points less a malus
/// per mistake; a time-out scores nothing.
///
/// Expects a `CSimonRulesData` whose variables, sequences, pair and scene its controller has checked. The
/// demonstrations and the waits are counted in frames and go on under the pause menu, silently; a turn that falls
/// due meanwhile begins at the resume.
class CGameplaySimon final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/simon/sound/";
    static constexpr runtime::Point BUBBLE{668, 600};
    /// Frames from the last correct tap to the win animation, and from it to the end.
    static constexpr std::int32_t WIN_DELAY = 15;
    static constexpr std::int32_t END_DELAY = 45;
    /// Frames from a wrong tap to the next demonstration.
    static constexpr std::int32_t REPLAY_DELAY = 45;
    /// Frames from the last step of a demonstration to the player's turn.
    static constexpr std::int32_t TURN_DELAY = 20;

    void dispose() override;
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;

    /// The sequence drawn for this game, character numbers as text.
    const std::vector<std::string>& sequence() const { return m_sequence; }
    std::int32_t mistakes() const { return m_nbMistake; }
    /// "Foot", "Volley" or "Disco".
    const std::string& soundGroup() const { return m_groupSound; }
    /// The buttons take taps: a player's turn runs and no pause holds it.
    bool buttonsArmed() const { return m_buttonsArmed; }

protected:
    void hideInstructions() override;
    void endTimer(bool win = false) override;
    void cleanGame() override;

private:
    enum class State { Idle, Good, Bad };
    /// A character's three clips, shown one at a time.
    struct Character {
        std::shared_ptr<runtime::MovieClip> idle;
        std::shared_ptr<runtime::MovieClip> good;
        std::shared_ptr<runtime::MovieClip> bad;
    };

    void playSequence();
    void startPlayer();
    void playCharacter(int n, State state);
    void endAnim(runtime::Event& event);
    void playPlayer(State state);
    void endAnimPlayer(runtime::Event& event);
    void activeBt();
    void disableBt();
    void onTouchCharacter(runtime::TouchEvent& event);
    void endGameAnim();
    void endGame();
    void calculateScore();
    void playSoundCharacter(int n);

    void showText(const char* variable);
    void play(Character& clips, State state, void (CGameplaySimon::*watch)(runtime::Event&));
    void stopWatching();
    /// Calls `call` after `frames` frames unless the game has been cleaned up or another demonstration has begun.
    void later(std::int32_t frames, std::function<void()> call);
    std::string musicId() const;

    std::shared_ptr<runtime::MovieClip> m_game;
    std::vector<std::string> m_sequence;
    std::int32_t m_nbBt = 0;
    std::size_t m_currentPosSequence = 0;
    std::int32_t m_nbMistake = 0;
    std::string m_groupSound;

    std::map<int, Character> m_characters;
    Character m_player;
    std::optional<std::pair<int, int>> m_pair;
    std::vector<std::shared_ptr<runtime::DisplayObject>> m_buttons;
    bool m_buttonsArmed = false;
    /// A player's turn has begun and not ended; a pause suspends it.
    bool m_playerTurn = false;
    /// A turn fell due under the pause menu.
    bool m_turnDue = false;
    bool m_paused = false;
    bool m_cleaned = false;
    std::int32_t m_secondsAtLastTap = 0;
    /// Counts the demonstrations, so that a wait of an earlier one does nothing.
    std::int32_t m_demonstration = 0;
};

} // namespace client
