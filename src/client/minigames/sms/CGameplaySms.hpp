#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// A text message to answer. A phone shows the friend's message; beside it the answer's words lie shuffled in up
/// to ten bubbles. Each tapped word goes to the end of the message, undo takes the last one back to its bubble,
/// and send judges the message word by word against the answer, one word every `TIME_ANIM` ms, each shown green
/// or red. The game is won when the share of wrong words is at most `percentMistake`; it then scores mental points
/// per right word and social points per second left at sending, each capped, on a win as on a loss. A time-out
/// loses with no points.
///
/// The rule must hold the texts `textInstruction`, `pattern`, `fake`, `contact` and `msgContact` and the numbers
/// `time`, `frameFriend` (1 to `FRIENDS`), `pointByWordGoodMental`, `pointMaxMental`, `pointBySecondSocial`,
/// `pointMaxSocial` and `percentMistake` (its controller checks). The words of `fake` are never shown. The
/// instruction panel and the pause menu cover the phone; after the send nothing tapped changes the message.
class CGameplaySms final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/sms/sound/";
    static constexpr const char* WORD = "word_";
    static constexpr int TIME_ANIM = 550;
    static constexpr int NB_BUBBLES = 10;
    /// Frames of the phone's friend picture.
    static constexpr int FRIENDS = 4;

    void dispose() override;
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;

protected:
    void endTimer(bool win = false) override;
    void cleanGame() override;

private:
    /// A word of the message and the bubble, from 1, that it came from.
    struct Word {
        std::string text;
        int bubble = 0;
    };

    void initPhone();
    void initWords();
    void showWords();
    void armWord(int bubble, bool armed);
    void armButtons(bool armed);
    void disarmAll();
    void onClickWord(runtime::TouchEvent& event);
    void onClickUndo(runtime::TouchEvent& event);
    void onClickSend(runtime::TouchEvent& event);
    void writeMessage();
    void checkResponse();
    void addOtherWords();
    void cycleSendingLabel();
    void removeJudgement();
    void endGame();
    void calculateScore();
    std::shared_ptr<runtime::MovieClip> bubble(int index) const;

    std::shared_ptr<runtime::MovieClip> m_phone;
    std::shared_ptr<runtime::TextField> m_textSMS;
    std::shared_ptr<runtime::MovieClip> m_guiPhone;
    std::shared_ptr<runtime::DisplayObject> m_btUndo;
    std::shared_ptr<runtime::DisplayObject> m_btSend;
    std::shared_ptr<runtime::TextField> m_textSending;
    std::shared_ptr<runtime::MovieClip> m_wordsPos;
    std::vector<std::string> m_arrayPosWords;
    std::vector<Word> m_arrayWords;
    std::int32_t m_count = 0;
    std::int32_t m_nbMistake = 0;
    std::int32_t m_nbGoodWord = 0;
    std::string m_textResponse;
    std::int64_t m_timerAnimCheck = -1;
    std::string m_sendingStem;
    /// Seconds left on the gauge when the message went.
    std::int32_t m_secondsAtSend = 0;
    bool m_buttonsArmed = false;
    /// Which bubbles, from 1, listen for taps.
    std::vector<bool> m_wordArmed;
    /// The message has gone and its judgement is under way; the clean-up ends it.
    bool m_judging = false;
};

} // namespace client
