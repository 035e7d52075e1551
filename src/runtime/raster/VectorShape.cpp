/*
 * Measures and paints outlines with cairo, part by part in the order they were added. `bounds` and
 * `rasterise` trace each path the same way, one to ask cairo for extents in design units, the
 * other to paint under a scale into an image sized from those extents. Whatever changes the ink in
 * one must change it in the other, or the image no longer fits.
 */
#include "runtime/raster/VectorShape.hpp"

#include <cmath>
#include <memory>

#include "runtime/raster/CairoCanvas.hpp"

namespace runtime {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Starts by dropping the current path, since a fill that preserves its path may have left one
// behind. Points go through the matrix in force now, so any scaling must be set first.
void trace(cairo_t* cr, const Path& path) {
    cairo_new_path(cr);
    for (const Path::Command& c : path.commands()) {
        const Point* p = c.points;
        switch (c.verb) {
            case Path::Verb::Move:
                cairo_move_to(cr, p[0].x, p[0].y);
                break;
            case Path::Verb::Line:
                cairo_line_to(cr, p[0].x, p[0].y);
                break;
            case Path::Verb::Curve:
                cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                break;
            case Path::Verb::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

// With 0xFF8000, shift 16 gives 1.0, shift 8 gives 128 / 255, about 0.5, and shift 0 gives 0.
double channel(std::uint32_t rgb, int shift) {
    return ((rgb >> shift) & 0xFF) / 255.0;
}

// Takes ownership of `pattern` and frees it through the returned handle.
Pattern withStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops) {
    for (const GradientStop& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, channel(s.rgb, 16), channel(s.rgb, 8), channel(s.rgb, 0),
                                          s.alpha);
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    return Pattern(pattern, &cairo_pattern_destroy);
}

// Cairo keeps its own reference to the source, so `p` may go at the end of its branch. It also
// fixes the pattern to the matrix in force at this call, which is what keeps gradient coordinates
// in design units.
void setSource(cairo_t* cr, const Fill& fill) {
    if (const auto* solid = std::get_if<SolidFill>(&fill)) {
        cairo_set_source_rgba(cr, channel(solid->rgb, 16), channel(solid->rgb, 8), channel(solid->rgb, 0),
                              solid->alpha);
    } else if (const auto* linear = std::get_if<LinearGradient>(&fill)) {
        const Pattern p = withStops(
            cairo_pattern_create_linear(linear->from.x, linear->from.y, linear->to.x, linear->to.y), linear->stops);
        cairo_set_source(cr, p.get());
    } else {
        // The last alternative is assumed: another kind of `Fill` would make std::get throw here.
        const auto& radial = std::get<RadialGradient>(fill);
        const Pattern p = withStops(cairo_pattern_create_radial(radial.centre.x, radial.centre.y, 0, radial.centre.x,
                                                                radial.centre.y, radial.radius),
                                    radial.stops);
        cairo_set_source(cr, p.get());
    }
}

void setStroke(cairo_t* cr, const Stroke& stroke) {
    cairo_set_line_width(cr, stroke.width);
    cairo_set_line_join(cr, stroke.round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, stroke.round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_source_rgba(cr, channel(stroke.rgb, 16), channel(stroke.rgb, 8), channel(stroke.rgb, 0), stroke.alpha);
}

} // namespace

VectorShape& VectorShape::add(Path path, std::optional<Fill> fill, std::optional<Stroke> stroke) {
    m_parts.push_back({std::move(path), std::move(fill), std::move(stroke)});
    return *this;
}

Rect VectorShape::bounds() const {
    // Cairo's extents ignore the surface's size, so one pixel is enough to get a context.
    Image scratch(1, 1);
    const CairoCanvas canvas(scratch);
    cairo_t* cr = canvas.context();
    std::optional<Rect> ink;
    const auto unite = [&ink](double x1, double y1, double x2, double y2) {
        // An outline with no area must not count, or its empty extents could stretch the ink
        // towards (0, 0).
        if (x2 > x1 && y2 > y1) {
            const Rect r{x1, y1, x2 - x1, y2 - y1};
            ink = ink ? ink->united(r) : r;
        }
    };
    for (const Part& part : m_parts) {
        trace(cr, part.path);
        double x1, y1, x2, y2;
        if (part.fill) {
            cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
            unite(x1, y1, x2, y2);
        }
        // The extents calls leave the path in place, so one trace serves both. A square from 10 to
        // 20 with a stroke of 4 gives ink from 8 to 22.
        if (part.stroke && part.stroke->width > 0) {
            setStroke(cr, *part.stroke);
            cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
            unite(x1, y1, x2, y2);
        }
    }
    return ink.value_or(Rect{});
}

RasterDrawing VectorShape::rasterise(double scale) const {
    const Rect ink = bounds();
    if (ink.isEmpty() || !(scale > 0)) {
        return {};
    }
    const double left = std::floor(ink.x * scale);
    const double top = std::floor(ink.y * scale);
    RasterDrawing out{Image(static_cast<int>(std::ceil(ink.right() * scale) - left),
                            static_cast<int>(std::ceil(ink.bottom() * scale) - top)),
                      Point{left, top}};
    const CairoCanvas canvas(out.image);
    cairo_t* cr = canvas.context();
    cairo_translate(cr, -left, -top);
    cairo_scale(cr, scale, scale);
    for (const Part& part : m_parts) {
        trace(cr, part.path);
        // The fill keeps the path for the stroke, which then covers the fill's edge. Its width
        // scales too: 2 units at scale 1.5 are 3 pixels.
        if (part.fill) {
            setSource(cr, *part.fill);
            cairo_fill_preserve(cr);
        }
        if (part.stroke && part.stroke->width > 0) {
            setStroke(cr, *part.stroke);
            cairo_stroke(cr);
        }
    }
    return out;
}

} // namespace runtime
