#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.hpp"

namespace runtime {

/// Holds children, the first at the back.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(m_children.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return m_children; }

    /// Takes the child from its former parent, if any. Returns it.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    /// An index past the end adds at the end.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Nothing happens when it is not a child.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    /// Null when there is none.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    /// Itself or a descendant.
    bool contains(const DisplayObject* object) const;

    /// A child by name that must be there: throws an error naming this clip and the child.
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view name) const {
        auto found = std::dynamic_pointer_cast<T>(getChildByName(name));
        if (!found) {
            missingChild(name);
        }
        return found;
    }

    /// Whether touches may target its children. When false it takes their touches itself.
    bool touchChildren() const { return m_touchChildren; }
    void setTouchChildren(bool value) { m_touchChildren = value; }

    Rect localBounds() const override;
    std::shared_ptr<DisplayObject> hitTarget(Point inParent) override;
    bool hasInkAt(Point) const override { return false; }
    bool isInteractive() const override { return true; }

protected:
    DisplayObjectContainer() = default;

    /// For timelines, which keep children that are absent on the current frame out of the list.
    void insertChild(std::shared_ptr<DisplayObject> child, int index, bool announce);
    std::shared_ptr<DisplayObject> takeChild(int index, bool announce);

    /// The object that a touch on this container's own content reaches: itself.
    virtual bool touchesItself() const { return true; }

private:
    [[noreturn]] void missingChild(std::string_view name) const;
    void announceStage(DisplayObject& object, bool added);

    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_touchChildren = true;
};

} // namespace runtime
