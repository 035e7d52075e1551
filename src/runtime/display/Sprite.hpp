#pragma once

#include <optional>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Graphics.hpp"

namespace runtime {

/// A container that can also draw by code and be dragged by a finger.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() {
        contentChanged();
        return m_graphics;
    }
    const Graphics& graphics() const { return m_graphics; }

    /// Touches reach this sprite where `area` has ink, in place of its own drawing; the area itself is not drawn
    /// when it is not on the display list.
    const std::shared_ptr<DisplayObject>& hitArea() const { return m_hitArea; }
    void setHitArea(std::shared_ptr<DisplayObject> area) { m_hitArea = std::move(area); }

    /// Follows the finger `touchId` until `stopTouchDrag`, keeping its offset unless `lockCenter`, within `bounds`
    /// (in the parent's coordinates) when given. Another drag by the same finger replaces this one.
    void startTouchDrag(int touchId, bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopTouchDrag(int touchId);

    Rect localBounds() const override;
    bool hasInkAt(Point local) const override;
    std::shared_ptr<DisplayObject> hitTarget(Point inParent) override;

private:
    Graphics m_graphics;
    std::shared_ptr<DisplayObject> m_hitArea;
};

} // namespace runtime
