#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/geom/Geometry.hpp"

namespace client {

/// What a circle sends as `EventClient::CIRCLE_SELECTED`: held (true) or released, and the item it showed.
struct CircleSelection {
    bool touch = false;
    std::string item;
};

/// One circle of the mission: its own "SHUFFLE_ZONE" clip cycles through item lists, each item shown whole on frame
/// 7 for the shared shown time, counted on the 200 ms tick. A finger held on it freezes it; only that finger's
/// release (lifted, or slid off) lets it go on from where it stood.
class CCircleMission final : public runtime::Sprite {
public:
    static constexpr int FRAME_LAST_BEFORE_SHOWN = 6;
    static constexpr int FRAME_SHOWN = 7;
    static constexpr int FRAME_LEAVING = 8;

    /// Seconds an item stays shown, shared by the circles of the running game; read when an item is shown.
    static double timeSwitch() { return TIME_SWITCH; }
    static void setTimeSwitch(double seconds);

    ~CCircleMission() override;

    /// `patterns`: this circle's item lists, none empty; `index`: circle count, "_", circle number ("4_2"),
    /// which names it "circle_4_2" and places it. Starts cycling at once.
    void init(std::vector<std::vector<std::string>> patterns, const std::string& index);
    void activeFx(bool good = true);
    /// Freezes it on its leaving frame, deaf to touches, for good.
    void stopAnim();
    void dispose();

    const std::string& index() const { return m_index; }

    /// Where a circle of this index stands on the design screen; 0, 0 for an index the layout lacks.
    static runtime::Point getPosition(std::string_view index);

private:
    void getPatternRandom();
    void showItem();
    std::string currentItem() const;
    void armTimer(double milliseconds);
    void removeTimer();
    void startTimer(runtime::Event& event);
    void endTimer();
    void checkFrame(runtime::Event& event);
    void onTouchCircle(runtime::TouchEvent& event);
    void onTouchEndCircle(runtime::TouchEvent& event);
    void resetFx();
    void removeListeners();
    void send(bool touch);

    static inline double TIME_SWITCH = 0;
    static inline bool s_resetRegistered = false;

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::vector<std::vector<std::string>> m_patterns;
    std::string m_index;
    std::shared_ptr<runtime::MovieClip> m_propsSelector;
    std::shared_ptr<runtime::MovieClip> m_fxGood;
    std::shared_ptr<runtime::MovieClip> m_fxBad;
    std::shared_ptr<runtime::MovieClip> m_bg;
    std::size_t m_currentPattern = 0;
    std::size_t m_indexPattern = 0;
    std::int64_t m_timerShow = -1;
    std::int64_t m_timeRemaining = -1;
    /// The finger that holds it; other fingers on it change nothing.
    std::optional<int> m_finger;
};

} // namespace client
