/*
 * Keeps the ordered child list, back to front, in step with each child's parent pointer. Adding
 * and removing go through `insertChild` and `takeChild`, which also send the events; changing the
 * order within the list sends none. Listeners run in the middle of these operations and may alter
 * the list, so children are held by shared pointers, lists are copied before a walk that calls
 * out, and places are looked up again afterwards. Hit testing goes through the list from the front
 * child to the back.
 */
#include "runtime/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/display/Stage.hpp"

namespace runtime {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive their container, and their raw parent pointer must not.
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) {
        throw std::invalid_argument("addChild of nothing");
    }
    // Holding itself or an ancestor would close a loop, and walks up the parents, such as
    // `root()`, would never end.
    if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) != nullptr &&
                                static_cast<DisplayObjectContainer*>(child.get())->contains(this))) {
        throw std::invalid_argument("a display object cannot hold itself");
    }
    if (DisplayObjectContainer* former = child->m_parent) {
        const int at = former->getChildIndex(child.get());
        // The index counts places as they are before the child leaves. With A, B, C, moving A to 2
        // takes A out, lowers the index to 1 and gives B, A, C: A still lands just before C.
        if (former == this && at < index) {
            --index;
        }
        former->takeChild(at, true);
    }
    insertChild(child, index, true);
    return child;
}

void DisplayObjectContainer::insertChild(std::shared_ptr<DisplayObject> child, int index, bool announce) {
    index = std::clamp(index, 0, numChildren());
    // Parent and list are both set before any event goes out, so listeners find the child in place
    // and ADDED can bubble through its new ancestors. An index out of range has been pulled to the
    // nearest end.
    child->m_parent = this;
    m_children.insert(m_children.begin() + index, child);
    changed();
    if (announce) {
        Event added(event::ADDED, true);
        child->dispatchEvent(added);
    }
    // Stage events do not depend on `announce`, which silences only ADDED and REMOVED.
    if (stage() != nullptr) {
        announceStage(*child, true);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::takeChild(int index, bool announce) {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    auto child = m_children[static_cast<std::size_t>(index)];
    // Events go out while the child is still in the list, so listeners can still reach its parent
    // and stage, and REMOVED bubbles through the ancestors it is leaving.
    if (announce) {
        Event removed(event::REMOVED, true);
        child->dispatchEvent(removed);
    }
    if (stage() != nullptr) {
        announceStage(*child, false);
    }
    // A listener may have moved it meanwhile.
    const auto place = std::find(m_children.begin(), m_children.end(), child);
    // When a listener has already taken it out, its parent pointer may belong to another container
    // by now and is left alone.
    if (place != m_children.end()) {
        m_children.erase(place);
        child->m_parent = nullptr;
        changed();
    }
    return child;
}

void DisplayObjectContainer::announceStage(DisplayObject& object, bool added) {
    // A listener may drop the last other reference to the object, which must live until its
    // children have been told.
    const auto keep = object.sharedFromThis();
    Event event(added ? event::ADDED_TO_STAGE : event::REMOVED_FROM_STAGE);
    object.dispatchEvent(event);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        // Walks a copy, as listeners that add or remove children would invalidate the iterators.
        // Parents hear of the stage before their children.
        const auto children = container->m_children;
        for (const auto& child : children) {
            announceStage(*child, added);
        }
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    return index < 0 ? nullptr : takeChild(index, true);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    return takeChild(index, true);
}

void DisplayObjectContainer::removeChildren() {
    // The list is read afresh each time round, since listeners may remove further children
    // themselves.
    while (!m_children.empty()) {
        takeChild(numChildren() - 1, true);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    const auto found =
        std::find_if(m_children.begin(), m_children.end(), [name](const auto& child) { return child->name() == name; });
    return found == m_children.end() ? nullptr : *found;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const auto& candidate) { return candidate.get() == child; });
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) {
        return;
    }
    auto held = m_children[static_cast<std::size_t>(from)];
    // Here the index counts places after the child has been taken out, unlike in `addChildAt`:
    // with A, B, C, moving A to 2 gives B, C, A.
    m_children.erase(m_children.begin() + from);
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, std::move(held));
    changed();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    const int first = getChildIndex(a);
    const int second = getChildIndex(b);
    if (first >= 0 && second >= 0) {
        std::swap(m_children[static_cast<std::size_t>(first)], m_children[static_cast<std::size_t>(second)]);
        changed();
    }
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Walks up from the object rather than down through the children, so the cost is its depth. A
    // container counts as containing itself, which `addChildAt` relies on.
    for (const DisplayObject* at = object; at != nullptr; at = at->parent()) {
        if (at == this) {
            return true;
        }
    }
    return false;
}

void DisplayObjectContainer::missingChild(std::string_view name) const {
    const std::string clip = this->name().empty() ? std::string("a clip") : "\"" + this->name() + "\"";
    throw std::runtime_error(clip + " has no child \"" + std::string(name) + "\"");
}

Rect DisplayObjectContainer::localBounds() const {
    // Starts with no box rather than an empty one at the origin, so the first child's box is taken
    // as it is.
    std::optional<Rect> bounds;
    const Rect own = DisplayObject::localBounds();
    if (!own.isEmpty()) {
        bounds = own;
    }
    for (const auto& child : m_children) {
        if (child->isMask()) {
            continue;
        }
        const Rect childBounds = child->matrix().apply(child->localBounds());
        // An empty box exactly at the origin is passed over; an empty one elsewhere still goes
        // into the union.
        if (childBounds.isEmpty() && childBounds.x == 0 && childBounds.y == 0) {
            continue;
        }
        bounds = bounds ? bounds->united(childBounds) : childBounds;
    }
    return bounds.value_or(Rect{});
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTarget(Point inParent) {
    if (!visible() || !touchable() || isMask()) {
        return nullptr;
    }
    const Point local = matrix().inverted().apply(inParent);
    if (mask() && !mask()->hitTestPoint(localToGlobal(local).x, localToGlobal(local).y, true)) {
        return nullptr;
    }
    const auto children = m_children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto hit = (*child)->hitTarget(local);
        if (!hit) {
            continue;
        }
        // The frontmost child that reports a hit settles it, and children behind it are not asked.
        // If that hit cannot be a target, or touches on children are off, this container takes the
        // touch when `touchesItself()` allows it. Otherwise null goes back, which the parent's own
        // loop reads as a miss, moving on to the siblings behind.
        if (m_touchChildren && hit->isInteractive()) {
            return hit;
        }
        return touchesItself() ? sharedFromThis() : nullptr;
    }
    return hasInkAt(local) ? sharedFromThis() : nullptr;
}

} // namespace runtime
