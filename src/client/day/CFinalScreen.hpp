#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/rules/CDayData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"

namespace client {

/// The end-of-day screen of CCtrlMyData's current day, once the day is saved: won or lost, the organ in its mood,
/// the score counted up while the stars light, a bubble and a new-highscore badge where they apply, then home and
/// next (won) or home and retry (lost). A tap sends "close", "next_game" or "replay_game"; the owner then disposes
/// the screen. Needs "ENDING_SCREEN" and the day's organ clip from the loaded libraries.
class CFinalScreen final : public runtime::Sprite {
public:
    static constexpr const char* DANSE = "danse";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* BAD = "triste";
    static constexpr const char* SCREEN_CLIP = "ENDING_SCREEN";
    /// Frames of a count: it starts moving at the first, its follow-up runs at the second, it stops at the third.
    static constexpr int COUNT_START = 5;
    static constexpr int COUNT_FOLLOW_UP = 31;
    static constexpr int COUNT_END = 35;

    void init();
    void dispose();

private:
    struct Count {
        std::int32_t from = 0;
        std::int32_t to = 0;
        int frame = 0;
        std::function<void()> then;
    };

    void findParts();
    void chooseMood();
    void playMoodSounds(const std::string& mood);
    void showCharacter(const std::string& mood);
    void writeTexts();
    void winSequence();
    void countScore(std::int32_t from, std::int32_t to, std::function<void()> then);
    void onFrame(runtime::Event& event);
    void showValue(std::int32_t value);
    void lightStar(runtime::MovieClip& star);
    void lightFirstStar();
    void afterFirstStar();
    void showButtons();
    void armButtons();
    void onClickBt(runtime::Event& event);
    void stopButtons();

    std::shared_ptr<runtime::MovieClip> m_mc;
    bool m_win = false;
    std::shared_ptr<runtime::MovieClip> m_animBt;
    std::shared_ptr<runtime::SimpleButton> m_btHome;
    std::shared_ptr<runtime::SimpleButton> m_btNext;
    std::shared_ptr<runtime::SimpleButton> m_btRetry;
    std::shared_ptr<runtime::SimpleButton> m_btClipEnd;
    std::shared_ptr<runtime::MovieClip> m_Clip;
    std::int32_t m_scoreFinal = 0;
    std::vector<std::int32_t> m_stars;
    bool m_highscore = false;
    std::shared_ptr<const CDayData> m_day;
    std::shared_ptr<runtime::MovieClip> m_organCharacter;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contCharacter;
    bool m_playClip = false;
    std::string m_bubbleKey;
    std::string m_mood;
    std::optional<Count> m_count;
    /// The sad loop that waits for the character's inner clip; none when it is started at once or not at all.
    int m_sadLoopFrame = 0;
    bool m_watchingBubble = false;
    bool m_watchingPanel = false;
};

} // namespace client
