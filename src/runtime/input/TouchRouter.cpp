/*
 * Follows each finger from begin to end and sends the touch events that result. Each step finds
 * the object under the point, lets moveOver compare it with the chain of objects the finger was
 * over before, and then sends the begin, move or end itself. The state between steps is one Finger
 * per id in m_fingers, which begin creates and end erases; a move or end for an unknown id does
 * nothing. Handlers run in the middle of these steps and may call back into the router.
 */
#include "runtime/input/TouchRouter.hpp"

#include <algorithm>

#include "runtime/events/TouchEvent.hpp"

namespace runtime {

namespace {

using Chain = std::vector<std::shared_ptr<DisplayObject>>;

/// The target and its ancestors, innermost first.
Chain chainOf(const std::shared_ptr<DisplayObject>& target) {
    Chain chain;
    for (auto at = target; at; at = at->parentShared()) {
        chain.push_back(at);
    }
    return chain;
}

bool holds(const Chain& chain, const DisplayObject* object) {
    return std::any_of(chain.begin(), chain.end(), [object](const auto& entry) { return entry.get() == object; });
}

} // namespace

TouchRouter::TouchRouter(std::shared_ptr<Stage> stage, std::function<void(int)> targetLost)
    : m_stage(std::move(stage)), m_targetLost(std::move(targetLost)) {}

void TouchRouter::handle(const platform::TouchInput& touch) {
    const Point at{touch.x, touch.y};
    switch (touch.phase) {
        case platform::TouchInput::Phase::Begin:
            begin(touch.id, at);
            break;
        case platform::TouchInput::Phase::Move:
            move(touch.id, at);
            break;
        case platform::TouchInput::Phase::End:
            end(touch.id, at);
            break;
    }
}

std::shared_ptr<DisplayObject> TouchRouter::targetAt(Point point) const {
    auto hit = m_stage->hitTarget(point);
    return hit ? hit : std::static_pointer_cast<DisplayObject>(m_stage);
}

void TouchRouter::send(DisplayObject& target, const char* type, bool bubbles, int id, const Finger& finger) {
    TouchEvent event(type, bubbles, id, finger.at, finger.primary);
    target.dispatchEvent(event);
}

void TouchRouter::moveOver(int id, Finger& finger, const std::shared_ptr<DisplayObject>& target) {
    Chain before;
    // Innermost first, as chainOf stored them. Objects destroyed since are left out, so the front
    // is the former target or, if that is gone, its nearest surviving ancestor.
    for (const auto& weak : finger.under) {
        if (auto object = weak.lock()) {
            before.push_back(object);
        }
    }
    const Chain after = target ? chainOf(target) : Chain{};
    // Stored before anything is sent, so a handler that leads back here compares against the new
    // chain.
    finger.under.assign(after.begin(), after.end());
    const auto formerTarget = before.empty() ? nullptr : before.front();
    if (formerTarget == target) {
        return;
    }
    if (formerTarget) {
        send(*formerTarget, TouchEvent::TOUCH_OUT, true, id, finger);
    }
    // Going from A to B, both children of P, gives the chains A, P and B, P: A gets out and roll
    // out, B gets roll over and over, and P gets no roll event because both chains hold it.
    for (const auto& left : before) {
        if (!holds(after, left.get())) {
            send(*left, TouchEvent::TOUCH_ROLL_OUT, false, id, finger);
        }
    }
    // Outermost first, as one enters a thing before its parts.
    for (auto entered = after.rbegin(); entered != after.rend(); ++entered) {
        if (!holds(before, entered->get())) {
            send(**entered, TouchEvent::TOUCH_ROLL_OVER, false, id, finger);
        }
    }
    if (target) {
        send(*target, TouchEvent::TOUCH_OVER, true, id, finger);
    }
}

void TouchRouter::begin(int id, Point at) {
    // A second begin for an id still down first ends the old touch at its last known point.
    if (m_fingers.contains(id)) {
        end(id, m_fingers[id].at);
    }
    Finger& finger = m_fingers[id];
    finger.at = at;
    // The new finger is already counted, so 1 means it is alone. The flag is then kept: if fingers
    // 1 and 2 are down, 1 lifts and 3 lands, the size is 2 and 3 is not primary.
    finger.primary = m_fingers.size() == 1;
    m_stage->touchPlaced(id, at);
    const auto target = targetAt(at);
    finger.beginTarget = target;
    moveOver(id, finger, target);
    send(*target, TouchEvent::TOUCH_BEGIN, true, id, finger);
}

void TouchRouter::move(int id, Point at) {
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end()) {
        return;
    }
    found->second.at = at;
    // Comes before the hit test, so the target is looked up with the drag already applied.
    m_stage->dragTo(id, at);
    const auto target = targetAt(at);
    moveOver(id, found->second, target);
    // The listeners above may have ended this finger.
    const auto still = m_fingers.find(id);
    if (still != m_fingers.end()) {
        send(*target, TouchEvent::TOUCH_MOVE, true, id, still->second);
    }
}

void TouchRouter::end(int id, Point at) {
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end()) {
        return;
    }
    // A copy, because the entry is erased below while the end and tap events still need its point
    // and primary flag.
    Finger finger = found->second;
    finger.at = at;
    m_stage->dragTo(id, at);
    const auto target = targetAt(at);
    moveOver(id, finger, target);
    // Erased before the end event goes out, so its listeners find the finger gone from
    // fingersDown().
    m_fingers.erase(id);
    m_stage->touchLifted(id);
    send(*target, TouchEvent::TOUCH_END, true, id, finger);
    // A begin target that has been destroyed locks to null, which never equals `target`, so no tap
    // follows.
    if (finger.beginTarget.lock() == target) {
        send(*target, TouchEvent::TOUCH_TAP, true, id, finger);
    }
}

void TouchRouter::endAll() {
    std::vector<std::pair<int, Point>> down;
    // end erases from m_fingers, which would invalidate an iterator over it, so ids and points are
    // copied first.
    down.reserve(m_fingers.size());
    for (const auto& [id, finger] : m_fingers) {
        down.emplace_back(id, finger.at);
    }
    for (const auto& [id, at] : down) {
        end(id, at);
    }
}

void TouchRouter::checkTargets() {
    std::vector<int> lost;
    for (auto& [id, finger] : m_fingers) {
        const auto target = finger.beginTarget.lock();
        if (!finger.lost && (!target || target->stage() == nullptr)) {
            // Reports each finger once, though this runs again and again; the finger itself stays
            // in m_fingers until its end arrives.
            finger.lost = true;
            lost.push_back(id);
        }
    }
    // Called after the walk over m_fingers, as the callback may end fingers and so change the map.
    for (const int id : lost) {
        m_targetLost(id);
    }
}

} // namespace runtime
