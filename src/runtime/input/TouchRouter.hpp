#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Input.hpp"
#include "runtime/display/Stage.hpp"

namespace runtime {

/// Turns the fingers of the platform into touch events on the display list: begin, move, end and tap bubble up from
/// the topmost touchable object under the finger (the stage when there is none); over, out and their roll forms are
/// worked out at each move and just before an end.
class TouchRouter final {
public:
    /// `targetLost` hears of a finger whose first target has left the stage, so the platform can lift it.
    TouchRouter(std::shared_ptr<Stage> stage, std::function<void(int)> targetLost);

    void handle(const platform::TouchInput& touch);
    /// Ends every finger, as when the application loses the foreground.
    void endAll();
    /// Called after each frame and event.
    void checkTargets();

    int fingersDown() const { return static_cast<int>(m_fingers.size()); }

private:
    struct Finger {
        std::weak_ptr<DisplayObject> beginTarget;
        std::vector<std::weak_ptr<DisplayObject>> under;
        Point at;
        bool primary = false;
        bool lost = false;
    };

    std::shared_ptr<DisplayObject> targetAt(Point point) const;
    void moveOver(int id, Finger& finger, const std::shared_ptr<DisplayObject>& target);
    void send(DisplayObject& target, const char* type, bool bubbles, int id, const Finger& finger);
    void begin(int id, Point at);
    void move(int id, Point at);
    void end(int id, Point at);

    std::shared_ptr<Stage> m_stage;
    std::function<void(int)> m_targetLost;
    std::map<int, Finger> m_fingers;
};

} // namespace runtime
