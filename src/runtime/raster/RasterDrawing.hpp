#pragma once

#include "runtime/geom/Geometry.hpp"
#include "runtime/raster/Image.hpp"
#include "runtime/raster/InkBands.hpp"

namespace runtime {

/// A drawing or shape rasterised at one scale. Device pixel (0, 0) of the drawing is its origin, so the image's top
/// left lies at `offset` from it; composite with a translation of `offset` to place the origin.
struct RasterDrawing {
    Image image;
    Point offset;
    /// Where the image has ink; filled in by the drawing cache, empty (unknown) elsewhere.
    InkBands ink;

    /// The coverage (0 to 1) of the pixel under a point given in device pixels from the origin: 0 off the image.
    /// Touches land where a drawing has ink.
    double alphaAt(Point fromOrigin) const;
};

} // namespace runtime
