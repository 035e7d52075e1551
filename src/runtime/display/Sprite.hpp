#pragma once

#include <optional>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/GraphicsRaster.hpp"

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

    /// For the builder: a child that a timeline shows on some frames, by its place among them (its depth). It is
    /// off the list until the timeline makes it present.
    void addTimelineChild(std::shared_ptr<DisplayObject> child);
    const std::shared_ptr<DisplayObject>& timelineChild(std::size_t depth) const { return m_slots.at(depth).object; }
    std::size_t timelineChildCount() const { return m_slots.size(); }
    /// For the timeline: shows a child on the list or takes it off. One that comes back starts from its frame 1.
    void setTimelineChildPresent(std::size_t depth, bool present);

    /// Touches on a nameless part of a clip go to the clip.
    void setTouchesAsPart(bool value) { m_touchesAsPart = value; }
    bool isInteractive() const override { return !m_touchesAsPart; }

    Rect localBounds() const override;
    std::optional<DrawingCache::Entry> rasterise(DrawingCache& cache, double scale) const override {
        return rasteriseGraphics(m_graphics, cache, scale);
    }
    bool hasInkAt(Point local) const override;
    std::shared_ptr<DisplayObject> hitTarget(Point inParent) override;

private:
    struct Slot {
        std::shared_ptr<DisplayObject> object;
        bool present = false;
    };

    static void restartTree(DisplayObject& object);

    Graphics m_graphics;
    std::vector<Slot> m_slots;
    bool m_touchesAsPart = false;
    std::shared_ptr<DisplayObject> m_hitArea;
};

} // namespace runtime
