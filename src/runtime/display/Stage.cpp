/*
 * Keeps the screen size, the quality name, the keyboard focus and one drag per finger. The last
 * point of each finger is recorded, so a drag that starts in mid-touch knows where the finger is.
 * Focus and dragged objects are held weakly, so the stage's record of them does not keep them
 * alive.
 */
#include "runtime/display/Stage.hpp"

#include <algorithm>
#include <cctype>

namespace runtime {

void Stage::setSize(platform::Size size) {
    if (!(size == m_size)) {
        m_size = size;
        changed();
        dispatchEventWith(event::RESIZE);
    }
}

bool Stage::setQuality(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* known : {"low", "medium", "high", "best"}) {
        if (lowered == known) {
            m_quality = lowered;
            return true;
        }
    }
    return false;
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object) {
    const auto former = m_focus.lock();
    if (former == object) {
        return;
    }
    // Stored before the events go out, so listeners that ask for the focus already see the new
    // object.
    m_focus = object;
    if (former) {
        former->dispatchEventWith(event::FOCUS_OUT);
    }
    if (object) {
        object->dispatchEventWith(event::FOCUS_IN);
    }
}

void Stage::startDrag(DisplayObject& object, int touchId, bool lockCenter, std::optional<Rect> bounds) {
    Point offset;
    const auto finger = m_touchPoints.find(touchId);
    if (!lockCenter && finger != m_touchPoints.end() && object.parent() != nullptr) {
        const Point at = object.parent()->globalToLocal(finger->second);
        // An object at x 100 under a finger at 130 gets offset -30; when the finger reaches 150,
        // the object goes to 120. With `lockCenter` the offset stays zero.
        offset = {object.x() - at.x, object.y() - at.y};
    }
    m_drags[touchId] = Drag{object.sharedFromThis(), offset, bounds};
    // Applies the bounds and the centring at once rather than on the finger's next move.
    if (finger != m_touchPoints.end()) {
        dragTo(touchId, finger->second);
    }
}

void Stage::stopDrag(const DisplayObject& object, int touchId) {
    const auto drag = m_drags.find(touchId);
    // The finger may have taken up another object since; that drag must go on.
    if (drag != m_drags.end() && drag->second.object.lock().get() == &object) {
        m_drags.erase(drag);
    }
}

void Stage::dragTo(int touchId, Point stagePoint) {
    m_touchPoints[touchId] = stagePoint;
    const auto drag = m_drags.find(touchId);
    if (drag == m_drags.end()) {
        return;
    }
    const auto object = drag->second.object.lock();
    if (!object || object->parent() == nullptr) {
        m_drags.erase(drag);
        return;
    }
    const Point at = object->parent()->globalToLocal(stagePoint);
    double x = at.x + drag->second.offset.x;
    double y = at.y + drag->second.offset.y;
    if (const auto& bounds = drag->second.bounds) {
        // The bounds limit the object's position, not its edges, so its drawing may reach past
        // them.
        x = std::clamp(x, bounds->x, bounds->right());
        y = std::clamp(y, bounds->y, bounds->bottom());
    }
    object->setX(x);
    object->setY(y);
}

void Stage::touchLifted(int touchId) {
    m_touchPoints.erase(touchId);
}

} // namespace runtime
