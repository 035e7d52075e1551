/*
 * Puts a BitmapData on the display list: bounds and ink are read from the data, while the picture
 * to be painted is kept here between frames.
 */
#pragma once

#include <memory>

#include "runtime/display/BitmapData.hpp"
#include "runtime/display/DisplayObject.hpp"

namespace runtime {

/// Shows pixels, one pixel a unit from its origin at the top left.
class Bitmap final : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : m_data(std::move(data)) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_data; }
    void setBitmapData(std::shared_ptr<BitmapData> data) {
        m_data = std::move(data);
        contentChanged();
    }

    Rect localBounds() const override { return m_data ? m_data->rect() : Rect{}; }
    bool hasInkAt(Point local) const override {
        return m_data && (m_data->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24) > 0;
    }
    std::optional<DrawingCache::Entry> rasterise(DrawingCache& cache, double scale) const override;

private:
    std::shared_ptr<BitmapData> m_data;
    // Filled in by the const `rasterise`. The version alone cannot tell two BitmapData apart,
    // since each counts from 0, so the data's address is compared as well.
    mutable std::shared_ptr<const RasterDrawing> m_shown;
    mutable std::uint64_t m_shownVersion = 0;
    mutable const BitmapData* m_shownData = nullptr;
};

} // namespace runtime
