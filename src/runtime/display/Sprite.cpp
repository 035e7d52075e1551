/*
 * Adds to a container drawing by code, children that a timeline brings and takes away, and a hit
 * area that stands in for its own shape. Drags are passed on to the stage, which keeps their
 * state, so both drag calls do nothing while the sprite is off the stage. Slots go on owning
 * timeline children that are off the list, and children from elsewhere may sit between them.
 */
#include "runtime/display/Sprite.hpp"

#include <algorithm>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"

namespace runtime {

void Sprite::startTouchDrag(int touchId, bool lockCenter, std::optional<Rect> bounds) {
    if (Stage* on = stage()) {
        on->startDrag(*this, touchId, lockCenter, bounds);
    }
}

void Sprite::stopTouchDrag(int touchId) {
    if (Stage* on = stage()) {
        on->stopDrag(*this, touchId);
    }
}

void Sprite::addTimelineChild(std::shared_ptr<DisplayObject> child) {
    // The order of these calls fixes the depth: the first child added is depth 0.
    child->setTimelineAbsent(true);
    m_slots.push_back(Slot{std::move(child), false});
}

void Sprite::setTimelineChildPresent(std::size_t depth, bool present) {
    Slot& slot = m_slots.at(depth);
    // Asking again for the same presence must do nothing, or a clip that stays on the list would
    // restart.
    if (slot.present == present) {
        return;
    }
    slot.present = present;
    const auto object = slot.object;
    if (!present) {
        takeChild(getChildIndex(object.get()), true);
        object->setTimelineAbsent(true);
        return;
    }
    // Before the first child that lies deeper on the timeline, else after the last timeline child.
    int index = 0;
    // With slots A, B, C and the list A, X, C, placing B passes A (index 1), skips X, which has no
    // slot, and stops at C (index 2), giving A, X, B, C.
    const auto& list = children();
    for (int at = 0; at < static_cast<int>(list.size()); ++at) {
        const auto slotOf = std::find_if(m_slots.begin(), m_slots.end(),
                                         [&](const Slot& candidate) { return candidate.object == list[at]; });
        if (slotOf == m_slots.end()) {
            continue;
        }
        if (static_cast<std::size_t>(slotOf - m_slots.begin()) > depth) {
            index = at;
            break;
        }
        index = at + 1;
    }
    object->setTimelineAbsent(false);
    insertChild(object, index, true);
    restartTree(*object);
}

void Sprite::restartTree(DisplayObject& object) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (container == nullptr) {
        return;
    }
    // Works on a copy, so the loop stays valid if starting a clip changes the children. Inner
    // clips start before the one that holds them.
    const auto list = container->children();
    for (const auto& child : list) {
        restartTree(*child);
    }
    if (auto* clip = dynamic_cast<MovieClip*>(&object)) {
        clip->start();
    }
}

Rect Sprite::localBounds() const {
    const Rect children = DisplayObjectContainer::localBounds();
    if (m_graphics.empty()) {
        return children;
    }
    const Rect own = m_graphics.bounds();
    return numChildren() == 0 ? own : own.united(children);
}

bool Sprite::hasInkAt(Point local) const {
    return m_graphics.contains(local);
}

std::shared_ptr<DisplayObject> Sprite::hitTarget(Point inParent) {
    if (!m_hitArea) {
        return DisplayObjectContainer::hitTarget(inParent);
    }
    if (!visible() || !touchable()) {
        return nullptr;
    }
    // An area on the display list may have other ancestors than this sprite, so the two meet in
    // global coordinates.
    const Point global = parent() != nullptr ? parent()->localToGlobal(inParent) : inParent;
    if (m_hitArea->parent() != nullptr) {
        return m_hitArea->hitTestPoint(global.x, global.y, true) ? sharedFromThis() : nullptr;
    }
    // An area off the display list lies in this sprite's coordinates.
    const Point local = matrix().inverted().apply(inParent);
    return m_hitArea->hitTarget(local) ? sharedFromThis() : nullptr;
}

} // namespace runtime
