#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/minigames/common/CInstructionPanel.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/tween/Easing.hpp"

namespace client {

/// The recap after a mini-game: three balances, one an axis, show the day's totals; the game's points of each scored
/// axis appear over its balance, flow into the day's grand total and make the balance grow. After the mission it
/// goes on with the day's ending: the balance meter judges how close the three totals are and adds its bonus, or,
/// after a lost mission, everything empties to 0. The next button sends "next_step". A gauge is used once.
class CGaugeScore final : public runtime::Sprite {
public:
    /// The day's maximum per axis, set by the day before each mini-game: the divisor of every balance position.
    static inline std::int32_t SCORE_MAX_BY_CAT = 0;
    static constexpr double SCALE_START = 0.25;
    static constexpr std::int32_t OFFSET_X = 310;

    void init(std::int32_t maxPoint, bool mission);
    void startAnim();
    void dispose();
    /// The won mission's end panel, before the final meter.
    void showTextEndGame();

private:
    using Props = std::vector<std::pair<const char*, double>>;

    struct Balance {
        std::shared_ptr<runtime::MovieClip> clip;
        std::shared_ptr<runtime::MovieClip> top;
        std::shared_ptr<runtime::MovieClip> icon;
        std::shared_ptr<runtime::MovieClip> addScore;
        std::shared_ptr<runtime::MovieClip> perfect;
        std::shared_ptr<runtime::TextField> addText;
        std::shared_ptr<runtime::DisplayObject> arrow;
        double topY = 0;
    };

    // The recap of every game.
    void findParts();
    void initBalance(int axis);
    void initMeter();
    void onSkipAnim(runtime::TouchEvent& event);
    void animateFrom(int axis);
    void animateAxis(int axis);
    void flowAxis(int axis, std::int32_t points, double r0, double r1);
    void jumpAxis(int axis, std::int32_t points, double r0, double r1);
    void showBtNext();
    void activeBtNext();
    void onNext(runtime::TouchEvent& event);
    void followZone(bool animated);
    void showTotal();
    std::int32_t scoredSum() const;

    // The mission's ending.
    void lostMission();
    void showAnimBalanceReset(int axis);
    void animEquilibrometerFail();
    void animFail();
    void zeroDay();
    void showAnimFinalEquilibrometer();
    void nextAnimEquilibrometer(runtime::Event& event);
    void checkFrame(runtime::Event& event);
    void endAnim(runtime::Event& event);
    void endAnimEquilSmoke(runtime::Event& event);
    void addBonus();

    // Motion, counted in frames unless said.
    void tween(runtime::DisplayObject& target, const Props& props, double frames, double delay = 0,
               runtime::Easing easing = runtime::easing::linear, std::function<void()> done = {});
    /// Counts a text from one number to another over 25 frames, showing whole numbers.
    void count(runtime::TextField& field, double from, double to, double delay, bool plus,
               std::function<void()> done = {});
    void later(int frames, std::function<void()> call);
    void setMeter(double length, unsigned colour);

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::int32_t m_scoreTotal = 0;
    std::shared_ptr<runtime::MovieClip> m_animScoreTotal;
    std::shared_ptr<runtime::TextField> m_textScoreTotal;
    std::array<Balance, 3> m_balances;
    std::shared_ptr<runtime::MovieClip> m_animNext;
    std::shared_ptr<runtime::SimpleButton> m_btNext;
    std::string m_currentType;
    std::int32_t m_currentOffsetX = 0;
    std::shared_ptr<runtime::MovieClip> m_outerMeter;
    std::shared_ptr<runtime::MovieClip> m_equilibrometer;
    std::shared_ptr<runtime::DisplayObject> m_gaugeEquil;
    std::shared_ptr<runtime::MovieClip> m_jackpotLight;
    std::shared_ptr<runtime::MovieClip> m_jackpotSpots;
    std::shared_ptr<runtime::MovieClip> m_multiplicator;
    bool m_bonusEnd = false;
    std::int32_t m_bonus = 0;
    std::int32_t m_maxPoint = 0;
    bool m_skipAnim = false;
    std::shared_ptr<runtime::MovieClip> m_instructions;
    CInstructionPanel m_endPanel;
    double m_meterLength = 0;
    unsigned m_meterColour = 0;
    bool m_disposed = false;
};

} // namespace client
