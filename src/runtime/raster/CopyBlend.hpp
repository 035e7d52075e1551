#pragma once

#include <cstdint>

#include "runtime/raster/Image.hpp"
#include "runtime/raster/InkBands.hpp"
#include "runtime/raster/PixelClip.hpp"
#include "runtime/raster/PixelView.hpp"

namespace runtime {

/// Draws `source` over `target` with its top left at the whole pixel (`left`, `top`), faded by `alpha255` (0..255).
/// Only pixels in `area`, which must lie inside both the target and the placed source, change. Opaque runs are
/// copied and transparent ones skipped; where the source's `ink` says it is opaque, rows are copied whole.
void blendCopy(const PixelView& target, const Image& source, int left, int top, std::uint32_t alpha255,
               const PixelClip& area, const InkBands* ink = nullptr);

} // namespace runtime
