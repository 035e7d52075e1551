/*
 * Replays a library's shapes as drawing calls on a single Graphics, so later parts paint over
 * earlier ones.
 */
#include "runtime/load/ShapeGraphics.hpp"

namespace runtime {
namespace {

void draw(Graphics& graphics, const library::Shape& shape) {
    if (!shape.stroke.isNone()) {
        graphics.lineStyle(shape.strokeWidth, shape.stroke.rgb(), shape.stroke.alpha / 255.0);
    } else {
        // The line style carries over between parts, so a part without a stroke has to clear the
        // one before it.
        graphics.lineStyle();
    }
    if (!shape.fill.isNone()) {
        graphics.beginFill(shape.fill.rgb(), shape.fill.alpha / 255.0);
    }
    if (shape.kind == library::Shape::Kind::Ellipse) {
        graphics.drawEllipse(shape.left, shape.top, shape.width, shape.height);
    } else if (shape.radius > 0) {
        // The call takes the corner's full width, not its radius: a radius of 6 is passed as 12.
        graphics.drawRoundRect(shape.left, shape.top, shape.width, shape.height, 2 * shape.radius);
    } else {
        graphics.drawRect(shape.left, shape.top, shape.width, shape.height);
    }
    graphics.endFill();
}

} // namespace

Graphics graphicsOf(std::span<const library::Shape> parts) {
    Graphics graphics;
    for (const library::Shape& part : parts) {
        draw(graphics, part);
    }
    return graphics;
}

} // namespace runtime
