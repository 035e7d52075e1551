#pragma once

#include <optional>

#include "runtime/display/Graphics.hpp"
#include "runtime/raster/DrawingCache.hpp"

namespace runtime {

/// What a drawing by code looks like at a scale, through the cache; nothing when it has no ink. Two objects that
/// draw the same share the picture.
std::optional<DrawingCache::Entry> rasteriseGraphics(const Graphics& graphics, DrawingCache& cache, double scale);
/// Starts drawing it at a scale on the warming thread, so that whatever draws alike finds it ready.
DrawingWarmer::Result warmGraphics(const Graphics& graphics, DrawingCache& cache, double scale);
/// Keeps it at that scale in the cache while what this returns is held; see `DrawingCache::pin`.
std::shared_ptr<const void> pinGraphics(const Graphics& graphics, DrawingCache& cache, double scale);

} // namespace runtime
