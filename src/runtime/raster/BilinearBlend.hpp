#pragma once

#include <cstdint>

#include "runtime/geom/Geometry.hpp"
#include "runtime/raster/Image.hpp"
#include "runtime/raster/InkBands.hpp"
#include "runtime/raster/PixelClip.hpp"
#include "runtime/raster/PixelView.hpp"

namespace runtime {

/// Draws `source` over `target` through any invertible transform, sampling bilinearly and fading by `alpha255`
/// (0..255). Only pixels in `area`, which must lie inside the target, change. With the source's `ink`, its empty
/// stretches are skipped unread; the result is the same.
void blendBilinear(const PixelView& target, const Image& source, const Matrix& toTarget, std::uint32_t alpha255,
                   const PixelClip& area, const InkBands* ink = nullptr);

} // namespace runtime
