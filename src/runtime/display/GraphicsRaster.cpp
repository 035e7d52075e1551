/*
 * Turns a recorded drawing into a picture through a cache. The drawing is rewritten as a vector
 * shape to rasterise and, separately, as a byte key of its commands. Drawing, warming and pinning
 * pass the same source number and build the key with the same helper, which is what lets one find
 * what another prepared.
 */
#include "runtime/display/GraphicsRaster.hpp"

#include <string>
#include <type_traits>
#include <variant>

#include "runtime/raster/VectorShape.hpp"

namespace runtime {

namespace {

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Replays the segments into a path for the rasteriser. `pen` is followed because a curve needs its
// start: from (0, 0) by (6, 12) to (12, 0), the cubic's controls become (4, 8) and (8, 8).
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
        // A part with neither paint adds nothing to the shape, though it still counts in the key.
        if (fill || stroke) {
            shape.add(pathOf(part), fill, stroke);
        }
    }
    return shape;
}

/// Drawings by code are told apart by what they draw, not by whose they are.
constexpr std::uint64_t GRAPHICS_SOURCE = std::uint64_t{1} << 63;

// Adds the raw bytes of the values in argument order. Pass plain numbers: a struct could bring
// padding bytes of no fixed value, and equal drawings would then get different keys.
template <class... Values>
void append(std::string& key, Values... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
}

/// Every command, exactly: a dimmer or a panel drawn alike by two screens is rasterised once for both.
std::string contentKey(const Graphics& graphics) {
    std::string key;
    for (const auto& part : graphics.parts()) {
        // The -1 marks a missing paint, so that no fill differs from a black fill with alpha 0.
        const Graphics::Fill fill = part.fill.value_or(Graphics::Fill{0, -1});
        const Graphics::Stroke stroke = part.stroke.value_or(Graphics::Stroke{-1, 0, -1});
        append(key, char('p'), fill.color, fill.alpha, stroke.thickness, stroke.color, stroke.alpha);
        for (const auto& segment : part.segments) {
            // The kind comes first and settles how many numbers follow, so the bytes need no
            // separators. Kinds run from 0 to 4 and a part opens with 'p', so the two cannot be
            // confused.
            append(key, static_cast<char>(segment.index()));
            std::visit(
                [&key](const auto& s) {
                    using S = std::decay_t<decltype(s)>;
                    if constexpr (std::is_same_v<S, Graphics::MoveTo> || std::is_same_v<S, Graphics::LineTo>) {
                        append(key, s.to.x, s.to.y);
                    } else if constexpr (std::is_same_v<S, Graphics::CurveTo>) {
                        append(key, s.control.x, s.control.y, s.to.x, s.to.y);
                    } else if constexpr (std::is_same_v<S, Graphics::RectPath>) {
                        append(key, s.rect.x, s.rect.y, s.rect.width, s.rect.height, s.radius);
                    } else {
                        append(key, s.box.x, s.box.y, s.box.width, s.box.height);
                    }
                },
                segment);
        }
    }
    return key;
}

} // namespace

std::optional<DrawingCache::Entry> rasteriseGraphics(const Graphics& graphics, DrawingCache& cache, double scale) {
    if (graphics.empty()) {
        return std::nullopt;
    }
    // The callback refers to `graphics` itself, so it may run only while that object lives.
    return cache.get(GRAPHICS_SOURCE, contentKey(graphics), std::nullopt, scale,
                     [&graphics](double at) { return shapeOf(graphics).rasterise(at); });
}

DrawingWarmer::Result warmGraphics(const Graphics& graphics, DrawingCache& cache, double scale) {
    // The shape is made here, so that the warming thread draws from data of its own.
    return cache.warm(GRAPHICS_SOURCE, contentKey(graphics), scale, graphics.bounds(),
                      [shape = shapeOf(graphics)](double at) { return shape.rasterise(at); });
}

std::shared_ptr<const void> pinGraphics(const Graphics& graphics, DrawingCache& cache, double scale) {
    // The key is taken now: a drawing changed later has another key, and the handle goes on
    // standing for the old content.
    return cache.pin(GRAPHICS_SOURCE, contentKey(graphics), scale);
}

} // namespace runtime
