#pragma once

#include "runtime/geom/Geometry.hpp"
#include "runtime/raster/Image.hpp"
#include "runtime/raster/InkBands.hpp"
#include "runtime/raster/PixelClip.hpp"
#include "runtime/raster/PixelView.hpp"

namespace runtime {

/// Draws `source` over `target`, placed by `toTarget` (a source pixel's corner to a target pixel's corner), faded by
/// `alpha` (0 to 1) and recoloured by `color`; only pixels inside `clip` change.
///
/// A translation by whole pixels (within a thousandth) copies rows and is exact; anything else, including a
/// translation by part of a pixel, samples bilinearly, so a painter that wants sharp unturned bitmaps rounds first.
/// The colour transform works on straight colour, offsets in 0..255, as `ColorTransform` says; a transparent pixel
/// counts as transparent black, so an alpha offset makes it show the colour offsets. `ink`, the source's own, only
/// saves time.
void composite(const PixelView& target, const Image& source, const Matrix& toTarget, double alpha,
               const ColorTransform& color, const PixelClip& clip, const InkBands* ink = nullptr);

/// `composite` with no colour transform, over the whole target.
void composite(Image& target, const Image& source, const Matrix& toTarget, double alpha = 1);

/// Keeps `content` only where `mask` has ink: each pixel is multiplied by the mask's alpha there, the mask placed by
/// `maskToContent`. Outside the mask, content is cleared.
void applyMask(Image& content, const Image& mask, const Matrix& maskToContent);

/// A copy with the colour transform applied to each pixel (see `composite`).
Image transformColors(const Image& source, const ColorTransform& color);

} // namespace runtime
