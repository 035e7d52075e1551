#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/GraphicsRaster.hpp"

namespace runtime {

/// Vector drawing by code, with no children.
class Shape final : public DisplayObject {
public:
    /// Drawing into it changes what the shape shows; call `graphicsChanged` is not needed.
    Graphics& graphics() {
        contentChanged();
        return m_graphics;
    }
    const Graphics& graphics() const { return m_graphics; }

    Rect localBounds() const override { return m_graphics.bounds(); }
    std::optional<DrawingCache::Entry> rasterise(DrawingCache& cache, double scale) const override {
        return rasteriseGraphics(m_graphics, cache, scale);
    }
    bool hasInkAt(Point local) const override { return m_graphics.contains(local); }

private:
    Graphics m_graphics;
};

} // namespace runtime
