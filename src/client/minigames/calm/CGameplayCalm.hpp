#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "platform/Microphone.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// Calm: breathing into the microphone, or holding a finger on the screen, grows a circle step by step; otherwise
/// it shrinks. While it stays in one of three bands, calm points build up, the heart calms down through four states,
/// and the game is won when the points reach `pointCalmNeed`. The physic axis scores the seconds left, the mental
/// axis loses points at every change of zone after the first; a time-out scores 0 on both.
///
/// With the microphone setting on and a microphone there, the game first asks whether to breathe into it; without
/// a usable microphone it plays by touch, whatever the setting. The microphone is open only from the set-up to the
/// end of the game. Steps and point intervals count frames, so they stop while the game is paused.
class CGameplayCalm final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/calm/sound/";
    static constexpr double MIN_CIRCLE_1 = 0.33;
    static constexpr double MAX_CIRCLE_1 = 0.5;
    static constexpr double MAX_CIRCLE_2 = 0.67;
    static constexpr double MAX_CIRCLE_3 = 0.83;
    static constexpr std::uint32_t COLOR_GOOD_MAX = 0x99FF00;
    static constexpr std::uint32_t COLOR_GOOD_MED = 0xFEE422;
    static constexpr std::uint32_t COLOR_GOOD_MIN = 0xFF9122;
    static constexpr std::uint32_t COLOR_BAD = 0xD9130A;

    /// The zone of a circle scale: 0 below band 1, 1 to 3 the bands, 4 above band 3.
    static int getZone(double scale);

    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;
    void dispose() override;

protected:
    void hideInstructions() override;
    void endTimer(bool win = false) override;
    void cleanGame() override;

private:
    void initPopupMicro();
    void showPopup();
    void activeBt(runtime::Event& event);
    void onClickBtMicro(runtime::TouchEvent& event);
    void endAnimPopup(runtime::Event& event);
    void stopPopupListeners();
    void initVariables();
    bool takeMicrophone();
    void releaseMicrophone();
    void addEventListeners();
    void removeEventListeners();
    void startTouch(runtime::TouchEvent& event);
    void endTouch(runtime::TouchEvent& event);
    void checkActivity(runtime::Event& event);
    void checkCircle();
    void tint(double scale);
    void checkMalus(double scale);
    void checkAddPointCalm();
    void checkStateCalm();
    void showState(int state);
    void endGame();
    void calculateScore();
    void playSound(const std::string& name, std::int32_t loops, double volume = 1);
    void stopSounds(std::initializer_list<const char*> names);
    std::string stateLoop(int state) const;
    bool inBand() const;
    /// The circle's sound with this ending ("_TOUCH" or "_STOP"): in a band, below band 1 or above band 3.
    std::string circleSound(const char* ending) const;

    bool m_modeMicro = false;
    std::shared_ptr<runtime::MovieClip> m_popupConfirmationMicro;
    std::shared_ptr<runtime::SimpleButton> m_btYes;
    std::shared_ptr<runtime::SimpleButton> m_btNo;
    std::shared_ptr<runtime::DisplayObject> m_btTouch;
    std::unique_ptr<platform::Recording> m_micro;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::shared_ptr<runtime::MovieClip> m_circle;
    std::shared_ptr<runtime::DisplayObject> m_fxGood;
    std::shared_ptr<runtime::DisplayObject> m_fxBad;
    std::string m_disco;
    double m_increaseCircle = 0;
    std::int32_t m_increaseCircleFrame = 1;
    double m_decreaseCircle = 0;
    std::int32_t m_decreaseCircleFrame = 1;
    std::int32_t m_minActivityMicro = 0;
    bool m_touchActivate = false;
    bool m_decrease = true;
    std::int32_t m_countFrame = 0;
    std::int32_t m_countFramePoint = 0;
    std::int32_t m_pointCalm = 0;
    std::int32_t m_pointCalmTotal = 0;
    int m_stateCalm = 0;
    std::int32_t m_nbMalus = 0;
    bool m_firstChangeZone = true;
    /// The tint laid on the circle; none while it is untinted.
    std::optional<std::uint32_t> m_tint;
    bool m_armed = false;
    bool m_popupListened = false;
    bool m_buttonsListened = false;
};

} // namespace client
