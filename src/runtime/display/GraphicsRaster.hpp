#pragma once

#include <optional>

#include "runtime/display/Graphics.hpp"
#include "runtime/raster/DrawingCache.hpp"

namespace runtime {

/// What a drawing by code looks like at a scale, through the cache; nothing when it has no ink. `owner` tells one
/// object's drawings from another's.
std::optional<DrawingCache::Entry> rasteriseGraphics(const Graphics& graphics, std::uint64_t owner, DrawingCache& cache,
                                                     double scale);

} // namespace runtime
