#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/raster/SvgSheet.hpp"

namespace runtime {

/// One drawing of an SVG sheet, placed by its origin. Touched where it has ink.
class SvgDrawing final : public DisplayObject {
public:
    /// `color` is its currentColor, 0xRRGGBB; the sheet's own when none.
    SvgDrawing(std::shared_ptr<const SvgSheet> sheet, std::string id, std::optional<std::uint32_t> color = {});

    const std::string& drawingId() const { return m_id; }

    Rect localBounds() const override { return m_bounds; }
    bool hasInkAt(Point local) const override;
    std::optional<DrawingCache::Entry> rasterise(DrawingCache& cache, double scale) const override;

private:
    std::shared_ptr<const SvgSheet> m_sheet;
    std::string m_id;
    std::optional<std::uint32_t> m_color;
    Rect m_bounds;
    /// Rasterised at the design's scale on the first touch test, and kept.
    mutable std::shared_ptr<const RasterDrawing> m_touchMap;
};

} // namespace runtime
