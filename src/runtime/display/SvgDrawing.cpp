#include "runtime/display/SvgDrawing.hpp"

namespace runtime {

namespace {
/// Touch maps need not be sharp: half the design's resolution tells ink from air well enough.
constexpr double TOUCH_MAP_SCALE = 0.5;
/// A pixel counts as ink from this coverage up, so that soft edges do not take touches.
constexpr double INK = 0.1;
} // namespace

SvgDrawing::SvgDrawing(std::shared_ptr<const SvgSheet> sheet, std::string id, std::optional<std::uint32_t> color)
    : m_sheet(std::move(sheet)), m_id(std::move(id)), m_color(color), m_bounds(m_sheet->bounds(m_id)) {}

bool SvgDrawing::hasInkAt(Point local) const {
    if (!m_bounds.contains(local)) {
        return false;
    }
    if (!m_touchMap) {
        m_touchMap = std::make_shared<const RasterDrawing>(m_sheet->rasterise(m_id, TOUCH_MAP_SCALE, m_color));
    }
    return m_touchMap->alphaAt({local.x * TOUCH_MAP_SCALE, local.y * TOUCH_MAP_SCALE}) >= INK;
}

std::optional<DrawingCache::Entry> SvgDrawing::rasterise(DrawingCache& cache, double scale) const {
    return cache.drawing(m_sheet, m_id, scale, m_color);
}

} // namespace runtime
