#pragma once

#include <set>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace runtime {

/// A button with an up, an over and a down state. Touches reach the button itself through its hit area (the up
/// state unless told otherwise), never the children of its states. Shows only the state that applies.
class SimpleButton final : public DisplayObjectContainer {
public:
    static std::shared_ptr<SimpleButton> create(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                                                std::shared_ptr<DisplayObject> down,
                                                std::shared_ptr<DisplayObject> hitTest = nullptr);

    const std::shared_ptr<DisplayObject>& upState() const { return m_up; }
    const std::shared_ptr<DisplayObject>& overState() const { return m_over; }
    const std::shared_ptr<DisplayObject>& downState() const { return m_down; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return m_hit; }

    /// When false it neither reacts nor takes touches, and shows its up state.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool value);

    Rect localBounds() const override;
    std::shared_ptr<DisplayObject> hitTarget(Point inParent) override;

private:
    SimpleButton() = default;

    void onOver(TouchEvent& event);
    void onOut(TouchEvent& event);
    void onBegin(TouchEvent& event);
    void onEnd(TouchEvent& event);
    void show(const std::shared_ptr<DisplayObject>& state);
    void refresh();

    std::shared_ptr<DisplayObject> m_up;
    std::shared_ptr<DisplayObject> m_over;
    std::shared_ptr<DisplayObject> m_down;
    std::shared_ptr<DisplayObject> m_hit;
    std::set<int> m_fingersOver;
    std::set<int> m_fingersPressing;
    bool m_enabled = true;
};

} // namespace runtime
