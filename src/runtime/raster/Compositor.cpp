/*
 * Places one bitmap on another through a matrix, choosing between three ways of drawing.
 * `composite` settles colour and alpha first, drops calls that would draw nothing, narrows the
 * work to the pixels the placed source covers, and then copies, scales through Cairo or samples
 * bilinearly. `applyMask` shares the Cairo path but uses an operator that keeps content instead of
 * adding to it.
 */
#include "runtime/raster/Compositor.hpp"

#include <cmath>

#include "runtime/raster/BilinearBlend.hpp"
#include "runtime/raster/CairoCanvas.hpp"
#include "runtime/raster/CopyBlend.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime {
namespace {

constexpr double kWholePixel = 1e-3;

// Works to either side of a whole number: 4.9995 and 5.0005 both pass, 5.002 does not.
bool nearWhole(double v) {
    return std::abs(v - std::round(v)) < kWholePixel;
}

// Scale and skew are compared exactly, because a tiny error there grows with size: a scale of
// 1.0005 moves the far edge of a 2000-pixel bitmap by a whole pixel.
bool isWholePixelTranslation(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && nearWhole(m.tx) && nearWhole(m.ty);
}

// Rounds outwards so that partly covered pixels count. A source 4 wide placed at x 10.25 ends at
// 14.25, giving left 10 and width 5.
PixelClip coveredPixels(const Image& source, const Matrix& toTarget) {
    const Rect r = toTarget.apply(Rect{0, 0, double(source.width()), double(source.height())});
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.right())) - left, static_cast<int>(std::ceil(r.bottom())) - top};
}

// Through pixman, which copies at whole pixels and scales upright bitmaps faster than a plain loop.
void paintTransformed(const PixelView& target, const Image& source, const Matrix& toTarget, double alpha,
                      const PixelClip& area, cairo_operator_t op) {
    CairoCanvas canvas(target);
    cairo_t* cr = canvas.context();
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    const auto surface = CairoCanvas::sourceSurface(source);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
    // A Cairo pattern matrix leads from target to source, hence the inverse. Callers turn away a
    // zero determinant before coming here.
    const Matrix inverse = toTarget.inverted();
    cairo_matrix_t m{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_filter(pattern, isWholePixelTranslation(toTarget) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern by now, so this one can go.
    cairo_pattern_destroy(pattern);
    cairo_set_operator(cr, op);
    cairo_paint_with_alpha(cr, alpha);
}

} // namespace

Image transformColors(const Image& source, const ColorTransform& ct) {
    Image out(source.width(), source.height());
    const std::uint32_t* in = source.data();
    std::uint32_t* result = out.data();
    const std::size_t count = static_cast<std::size_t>(source.width()) * source.height();
    for (std::size_t i = 0; i < count; ++i) {
        const pixel::Straight s = pixel::straight(in[i]);
        result[i] = pixel::premultiplied(pixel::toByte(s.r * ct.redMultiplier + ct.redOffset),
                                         pixel::toByte(s.g * ct.greenMultiplier + ct.greenOffset),
                                         pixel::toByte(s.b * ct.blueMultiplier + ct.blueOffset),
                                         pixel::toByte(s.a * ct.alphaMultiplier + ct.alphaOffset));
    }
    return out;
}

void composite(const PixelView& target, const Image& source, const Matrix& toTarget, double alpha,
               const ColorTransform& color, const PixelClip& clip, const InkBands* ink) {
    if (!color.isAlphaOnly()) {
        // `ink` is not handed on, since it describes the source's colours and opacity before the
        // recolouring. The fresh `ColorTransform` has to count as alpha-only, or this call would
        // repeat without end.
        composite(target, transformColors(source, color), toTarget, alpha, ColorTransform{}, clip);
        return;
    }
    alpha = std::min(alpha * color.alphaMultiplier, 1.0);
    const PixelClip area = clip.intersected(PixelClip::of(target.width, target.height));
    // Written as a negation so that a NaN alpha, which fails every comparison, also stops here.
    if (source.empty() || area.isEmpty() || !(alpha > 0)) {
        return;
    }
    if (toTarget.determinant() == 0 || !std::isfinite(toTarget.determinant())) {
        return;
    }
    // Snapping matters for the integer casts and the covered area below: a tx of 11.9996 would
    // truncate to 11, and its area would start one column before the source does.
    Matrix placed = toTarget;
    if (isWholePixelTranslation(placed)) {
        placed.tx = std::round(placed.tx);
        placed.ty = std::round(placed.ty);
    }
    const PixelClip covered = area.intersected(coveredPixels(source, placed));
    if (covered.isEmpty()) {
        return;
    }
    const auto alpha255 = pixel::toByte(alpha * 255);
    if (isWholePixelTranslation(placed)) {
        blendCopy(target, source, static_cast<int>(placed.tx), static_cast<int>(placed.ty), alpha255, covered, ink);
    } else if (placed.isAxisAligned()) {
        paintTransformed(target, source, placed, alpha, covered, CAIRO_OPERATOR_OVER);
    } else {
        // Pixman's general path for turned bitmaps took four times as long.
        blendBilinear(target, source, placed, alpha255, covered, ink);
    }
}

void composite(Image& target, const Image& source, const Matrix& toTarget, double alpha) {
    composite(target, source, toTarget, alpha, ColorTransform{}, PixelClip::of(target.width(), target.height()));
}

void applyMask(Image& content, const Image& mask, const Matrix& maskToContent) {
    if (content.empty()) {
        return;
    }
    if (mask.empty() || maskToContent.determinant() == 0) {
        // A mask without area keeps nothing, so the content is cleared rather than left as it was.
        content.fill(0);
        return;
    }
    // The clip spans the whole content and the pattern is transparent beyond the mask, which is
    // how content outside the mask gets cleared.
    paintTransformed(content, mask, maskToContent, 1, PixelClip::of(content.width(), content.height()),
                     CAIRO_OPERATOR_DEST_IN);
}

} // namespace runtime
