#include "runtime/display/GraphicsRaster.hpp"

#include <string>

#include "runtime/raster/VectorShape.hpp"

namespace runtime {

namespace {

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Path pathOf(const Graphics::Part& part) {
    Path path;
    Point pen;
    for (const auto& segment : part.segments) {
        if (const auto* move = std::get_if<Graphics::MoveTo>(&segment)) {
            path.moveTo(move->to);
            pen = move->to;
        } else if (const auto* line = std::get_if<Graphics::LineTo>(&segment)) {
            path.lineTo(line->to);
            pen = line->to;
        } else if (const auto* curve = std::get_if<Graphics::CurveTo>(&segment)) {
            // A quadratic curve is the cubic whose controls lie two thirds of the way to its one control.
            path.curveTo(lerp(pen, curve->control, 2.0 / 3), lerp(curve->to, curve->control, 2.0 / 3), curve->to);
            pen = curve->to;
        } else if (const auto* rect = std::get_if<Graphics::RectPath>(&segment)) {
            if (rect->radius > 0) {
                path.roundedRect(rect->rect, rect->radius);
            } else {
                path.rect(rect->rect);
            }
        } else if (const auto* ellipse = std::get_if<Graphics::EllipsePath>(&segment)) {
            const Rect& box = ellipse->box;
            path.ellipse({box.x + box.width / 2, box.y + box.height / 2}, box.width / 2, box.height / 2);
        }
    }
    return path;
}

VectorShape shapeOf(const Graphics& graphics) {
    VectorShape shape;
    for (const auto& part : graphics.parts()) {
        std::optional<Fill> fill;
        std::optional<Stroke> stroke;
        if (part.fill) {
            fill = SolidFill{part.fill->color, part.fill->alpha};
        }
        if (part.stroke) {
            stroke = Stroke{part.stroke->thickness, part.stroke->color, part.stroke->alpha, true};
        }
        if (fill || stroke) {
            shape.add(pathOf(part), fill, stroke);
        }
    }
    return shape;
}

} // namespace

std::optional<DrawingCache::Entry> rasteriseGraphics(const Graphics& graphics, std::uint64_t owner, DrawingCache& cache,
                                                     double scale) {
    if (graphics.empty()) {
        return std::nullopt;
    }
    return cache.get(owner, std::to_string(graphics.version()), std::nullopt, scale,
                     [&graphics](double at) { return shapeOf(graphics).rasterise(at); });
}

} // namespace runtime
