#pragma once

#include "runtime/events/Event.hpp"
#include "runtime/geom/Geometry.hpp"

namespace runtime {

/// A finger on the screen. Positions are in the stage's coordinates; `local()` gives them in the target's.
class TouchEvent final : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    /// A begin and an end on the same target.
    static constexpr const char* TOUCH_TAP = "touchTap";
    /// The point came onto this object or one of its children; bubbles.
    static constexpr const char* TOUCH_OVER = "touchOver";
    /// The point left this object and all its children; bubbles.
    static constexpr const char* TOUCH_OUT = "touchOut";
    /// As over and out, sent to each object entered or left, without bubbling.
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";

    TouchEvent(std::string type, bool bubbles, int touchPointID, Point stage, bool primary)
        : Event(std::move(type), bubbles), m_touchPointID(touchPointID), m_stage(stage), m_primary(primary) {}

    int touchPointID() const { return m_touchPointID; }
    bool isPrimaryTouchPoint() const { return m_primary; }
    double stageX() const { return m_stage.x; }
    double stageY() const { return m_stage.y; }
    Point stagePoint() const { return m_stage; }

private:
    int m_touchPointID = 0;
    Point m_stage;
    bool m_primary = false;
};

/// A key went down, while the stage or a text field has the keyboard.
class KeyboardEvent final : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";

    explicit KeyboardEvent(int keyCode) : Event(KEY_DOWN, true), m_keyCode(keyCode) {}
    int keyCode() const { return m_keyCode; }

private:
    int m_keyCode = 0;
};

} // namespace runtime
