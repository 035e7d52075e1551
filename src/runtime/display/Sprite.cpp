#include "runtime/display/Sprite.hpp"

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
    const Point global = parent() != nullptr ? parent()->localToGlobal(inParent) : inParent;
    if (m_hitArea->parent() != nullptr) {
        return m_hitArea->hitTestPoint(global.x, global.y, true) ? sharedFromThis() : nullptr;
    }
    // An area off the display list lies in this sprite's coordinates.
    const Point local = matrix().inverted().apply(inParent);
    return m_hitArea->hitTarget(local) ? sharedFromThis() : nullptr;
}

} // namespace runtime
