#include "runtime/display/Bitmap.hpp"

#include <string>

namespace runtime {

std::optional<DrawingCache::Entry> Bitmap::rasterise(DrawingCache&, double) const {
    if (!m_data || m_data->image().empty()) {
        return std::nullopt;
    }
    // Pixels are shown as they are; the compositor scales them. Kept by the bitmap, not the cache.
    if (!m_shown || m_shownVersion != m_data->version() || m_shownData != m_data.get()) {
        m_shown = std::make_shared<const RasterDrawing>(RasterDrawing{m_data->image(), {0, 0}});
        m_shownVersion = m_data->version();
        m_shownData = m_data.get();
    }
    return DrawingCache::Entry{m_shown, 1};
}

} // namespace runtime
