/*
 * Picks the routine for each kind of filter and runs lists of filters in order, adding up how far
 * the image grew. The blur and the colour matrix are done here in full; a glow goes through the
 * drop shadow routine.
 */
#include "runtime/raster/Filters.hpp"

#include "runtime/raster/FilterSupport.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime {

ColorMatrixFilter ColorMatrixFilter::greyscale() {
    constexpr double r = 0.299, g = 0.587, b = 0.114;
    // The weights add up to 1, so greys and white keep their level; the last row passes alpha
    // through.
    return {{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0}};
}

Filtered applyFilter(const Image& source, const Filter& f, double scale) {
    struct Apply {
        const Image& source;
        double scale;
        Filtered operator()(const BlurFilter& b) const { return filter::blurred(source, b, scale); }
        Filtered operator()(const DropShadowFilter& s) const { return filter::dropShadow(source, s, scale); }
        Filtered operator()(const BevelFilter& b) const { return filter::bevel(source, b, scale); }
        Filtered operator()(const ColorMatrixFilter& m) const { return filter::colorMatrix(source, m); }
        // A glow is a shadow that has not moved.
        Filtered operator()(const GlowFilter& g) const {
            return filter::dropShadow(source, DropShadowFilter{g, 0, 0, false}, scale);
        }
    };
    // There is no catch-all overload, so a new kind of filter in the variant does not compile
    // until `Apply` handles it.
    return std::visit(Apply{source, scale}, f);
}

Filtered applyFilters(const Image& source, const std::vector<Filter>& filters, double scale) {
    // Starts from a copy, so an empty list returns the source unchanged with no margins.
    Filtered out{source, {}};
    for (const Filter& f : filters) {
        Filtered next = applyFilter(out.image, f, scale);
        out.image = std::move(next.image);
        out.grew = {out.grew.left + next.grew.left, out.grew.top + next.grew.top, out.grew.right + next.grew.right,
                    out.grew.bottom + next.grew.bottom};
    }
    return out;
}

namespace filter {

Filtered blurred(const Image& source, const BlurFilter& f, double scale) {
    const BoxBlur box = boxBlur(f.blurX, f.blurY, f.quality, scale);
    // Each pass spreads ink by one radius: a blur of 4 at scale 2 with quality 2 has radius 4 and
    // needs 8 pixels a side.
    const Margins room{box.marginX(), box.marginY(), box.marginX(), box.marginY()};
    Image out = padded(source, room);
    blur(out, box);
    return {std::move(out), room};
}

Filtered colorMatrix(const Image& source, const ColorMatrixFilter& f) {
    Image out(source.width(), source.height());
    const auto& m = f.matrix;
    for (int i = 0; i < source.width() * source.height(); ++i) {
        const pixel::Straight s = pixel::straight(source.data()[i]);
        // The matrix is defined on straight colour, so each pixel is unpremultiplied first and
        // premultiplied again with its new alpha.
        const auto row = [&](int r) {
            return pixel::toByte(m[5 * r] * s.r + m[5 * r + 1] * s.g + m[5 * r + 2] * s.b + m[5 * r + 3] * s.a +
                                 m[5 * r + 4]);
        };
        out.data()[i] = pixel::premultiplied(row(0), row(1), row(2), row(3));
    }
    return {std::move(out), {}};
}

} // namespace filter
} // namespace runtime
