/*
 * Lights and shades the edges of a picture as if it were raised: two blurred copies of its alpha,
 * shifted opposite ways along the light, are subtracted, and the sign of the difference picks
 * highlight or shadow.
 */
#include <cmath>

#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/FilterSupport.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime::filter {

Filtered bevel(const Image& source, const BevelFilter& f, double scale) {
    const BoxBlur box = boxBlur(f.blurX, f.blurY, f.quality, scale);
    const Offset d = along(f.angle, f.distance * scale);
    const Margins room = around(box, d);
    // Blur and shift reach past the picture's edge, so both copies are made from a picture padded
    // by that much.
    const Image object = padded(source, room);
    // Ahead of a pixel along the light and behind it: an edge facing the light has ink ahead and none behind.
    Image ahead = alphaPlane(object, -d.dx, -d.dy, false);
    Image behind = alphaPlane(object, d.dx, d.dy, false);
    blur(ahead, box);
    blur(behind, box);
    Image layer(object.width(), object.height());
    for (int i = 0; i < object.width() * object.height(); ++i) {
        // With 200 ahead, 40 behind and strength 1 the slope is 160, which at alpha 0.5 gives an
        // opacity of about 0.31; equal values cancel to zero.
        const double slope = (static_cast<double>(ahead.data()[i] >> 24) - (behind.data()[i] >> 24)) * f.strength;
        const double a = std::min(255.0, std::abs(slope)) * f.alpha / 255;
        layer.data()[i] = pixel::fromRgb(slope > 0 ? f.highlight : f.shadow, a);
    }
    if (f.type != BevelFilter::Type::Full) {
        maskBy(layer, object, f.type == BevelFilter::Type::Outer);
    }
    Image out;
    if (f.knockout) {
        out = std::move(layer);
    } else {
        out = object;
        composite(out, layer, Matrix{});
    }
    if (f.type == BevelFilter::Type::Inner) {
        return {cropped(out, room), {}};
    }
    return {std::move(out), room};
}

} // namespace runtime::filter
