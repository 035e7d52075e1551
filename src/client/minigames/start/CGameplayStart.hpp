#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The traffic light: the heart waits on its moped while cars and trucks pass on two lanes, and the light switches
/// between red and green after short random phases timed by the shared tick timer. One tap decides: on green the
/// moped drives off and wins full physic points and mental points that shrink with the green time already passed;
/// on red it loses with no points. A time-out loses too, with no points and no extro.
///
/// Expects a `CStartRulesData` whose variables its controller has checked. The tap is armed from the end of the
/// instruction panel until it is used, and not while paused; the traffic runs from the start to the clean-up.
class CGameplayStart final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/start/sound/";
    static constexpr int FRAME_RED = 1;
    static constexpr int FRAME_GREEN = 2;

    void dispose() override;
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;

    /// The instruction panel has ended and the tap has not decided yet.
    bool playing() const { return isRunning(); }
    /// The vehicles still on the lanes.
    std::size_t vehicleCount() const { return m_traffic.size(); }

protected:
    void hideInstructions() override;
    void endTimer(bool win = false) override;
    void cleanGame() override;

private:
    enum class Side { Left, Right };

    void startTraffic();
    void createVehicle(Side side);
    void removeVehicle(const std::shared_ptr<runtime::MovieClip>& vehicle);
    void scheduleVehicle(Side side, double ms);
    void changeLight();
    void scheduleLight(double ms);
    void onClickStart(runtime::TouchEvent& event);
    void endGame();
    void calculateScore();
    void armTap();
    void disarmTap();
    void removeTimers();
    /// A phase of the light drawn between the rule's bounds, in whole ms.
    double drawPhase(const char* low, const char* high) const;
    std::int64_t& laneTimer(Side side) { return side == Side::Left ? m_timerTrafficLeft : m_timerTrafficRight; }
    double& laneRemaining(Side side) {
        return side == Side::Left ? m_timeTrafficLeftRemaining : m_timeTrafficRightRemaining;
    }

    std::shared_ptr<runtime::MovieClip> m_light;
    std::shared_ptr<runtime::SimpleButton> m_btStart;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contTrafficLeft;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contTrafficRight;
    std::shared_ptr<runtime::MovieClip> m_scooter;
    std::vector<std::shared_ptr<runtime::MovieClip>> m_traffic;
    std::int64_t m_timerLight = -1;
    std::int64_t m_timerTrafficLeft = -1;
    std::int64_t m_timerTrafficRight = -1;
    /// What was left of each entry when the game paused; -1 for an entry that was not running.
    double m_timeRemaining = -1;
    double m_timeTrafficLeftRemaining = -1;
    double m_timeTrafficRightRemaining = -1;
    /// The drawn lengths of the green phases shown so far.
    double m_timeToStart = 0;
    /// The green time counted at the tap.
    double m_greenTime = 0;
    bool m_tapArmed = false;
    /// Whether the tap was armed when the game paused.
    bool m_tapWasArmed = false;
};

} // namespace client
