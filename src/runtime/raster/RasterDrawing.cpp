/*
 * Looks up a drawing's coverage under a point by moving the point into image pixels and reading
 * that pixel's alpha.
 */
#include "runtime/raster/RasterDrawing.hpp"

#include <cmath>

namespace runtime {

double RasterDrawing::alphaAt(Point fromOrigin) const {
    // Floor, not truncation: -0.5 becomes -1 and misses, where a cast would hit column 0. The
    // bounds are checked before converting to int.
    const double x = std::floor(fromOrigin.x - offset.x);
    const double y = std::floor(fromOrigin.y - offset.y);
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return 0;
    }
    return (image.pixel(static_cast<int>(x), static_cast<int>(y)) >> 24) / 255.0;
}

} // namespace runtime
