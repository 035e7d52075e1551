#pragma once

#include <memory>
#include <string>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "client/rules/CDayData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The alarm clock: a needle swings over a dial of zones, and the player's one tap stops it. The zone under the
/// needle sets the day's time bonus in the score state (`coefTime`, `scaleGaugeTime`), which the day's later
/// games read; a tap always wins, only a time-out loses. It scores no axis, and it picks its own ending: the
/// zone's at a tap, "REVEIL_OUT_2" after a time-out, built with the day's organ.
///
/// The rule must hold the numbers `speed`, `coefZone1`, `coefZone2` and `coefZone3` (its controller checks).
class CGameplayAlarmClock final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/alarm_clock/sound/";
    /// Display frames between the tap and "end_game", while the zone shows its feedback.
    static constexpr int END_DELAY_FRAMES = 50;

    void dispose() override;
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;

protected:
    void hideInstructions() override;
    void cleanGame() override;
    runtime::library::Arguments cinematicArguments() const override;

private:
    void onChangeFrame(runtime::Event& event);
    void onClickAlarmClock(runtime::TouchEvent& event);
    void checkCoefTime(const std::string& label);
    void showAnimZone(const std::string& label);
    void lookUpDay();
    void startNeedle();
    void stopNeedle();
    void armTap();
    void disarmTap();
    void squash();
    std::string loopSoundId() const;

    std::shared_ptr<runtime::MovieClip> m_btAlarmClock;
    std::shared_ptr<runtime::MovieClip> m_reveil;
    CDayData m_day;
    /// Frames the needle jumps at each step, on top of the clip's own one.
    int m_speed = 0;
    /// The day's number, 1 to 9, from `currentDay`; 0 when it names no day.
    int m_dayNumber = 0;
    bool m_needleRunning = false;
    bool m_tapArmed = false;
};

} // namespace client
