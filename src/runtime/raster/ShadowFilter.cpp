/*
 * Builds a drop shadow by padding the source, taking its shifted alpha, blurring and colouring
 * that, then masking and combining it with the object. An inner shadow is cropped back to the
 * source's area, while an outer one keeps the padding and returns it as margins.
 */
#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/FilterSupport.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime::filter {

Filtered dropShadow(const Image& source, const DropShadowFilter& shadow, double scale) {
    const GlowFilter& f = shadow.glow;
    const BoxBlur box = boxBlur(f.blurX, f.blurY, f.quality, scale);
    const Offset d = along(shadow.angle, shadow.distance * scale);
    const Margins room = f.inner ? around(box, d) : reach(box, d.dx, d.dy);
    const Image object = padded(source, room);
    Image plane = alphaPlane(object, d.dx, d.dy, f.inner);
    blur(plane, box);
    Image layer = colored(plane, f.strength, f.color, f.alpha);
    if (f.inner || f.knockout) {
        // Inside the object for an inner one; a knocked-out outer one keeps only what lies outside.
        maskBy(layer, object, !f.inner);
    }
    Image out = std::move(layer);
    if (!f.knockout && !shadow.hideObject) {
        // The order of layers differs: an inner shadow is painted over a copy of the object, an
        // outer one lies beneath it.
        if (f.inner) {
            Image lit = object;
            composite(lit, out, Matrix{});
            out = std::move(lit);
        } else {
            composite(out, object, Matrix{});
        }
    }
    if (f.inner) {
        return {cropped(out, room), {}};
    }
    return {std::move(out), room};
}

} // namespace runtime::filter
