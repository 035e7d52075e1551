/*
 * Records an outline as a list of commands, which `commands()` hands to whatever draws it. The
 * basic verbs append one command each and return the path, so calls chain, and the shape helpers
 * are built from them. Each helper starts with its own move and ends with a close, so figures can
 * be added one after another to the same path.
 */
#include "runtime/raster/Path.hpp"

#include <algorithm>

namespace runtime {
namespace {

// How far along the tangent a cubic's controls sit to draw a quarter circle.
constexpr double kQuarterArc = 0.5522847498;

} // namespace

Path& Path::moveTo(Point p) {
    m_commands.push_back({Verb::Move, {p}});
    return *this;
}

Path& Path::lineTo(Point p) {
    m_commands.push_back({Verb::Line, {p}});
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point end) {
    m_commands.push_back({Verb::Curve, {control1, control2, end}});
    return *this;
}

Path& Path::close() {
    m_commands.push_back({Verb::Close, {}});
    return *this;
}

Path& Path::rect(const Rect& r) {
    return moveTo({r.x, r.y})
        .lineTo({r.right(), r.y})
        .lineTo({r.right(), r.bottom()})
        .lineTo({r.x, r.bottom()})
        .close();
}

Path& Path::roundedRect(const Rect& r, double radius) {
    // A negative radius becomes 0 and falls back to the plain rectangle; a 100 by 40 rectangle
    // asked for radius 30 gets 20, so opposite corners meet without overlapping.
    const double k = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
    if (k == 0) {
        return rect(r);
    }
    // The distance of a control point from the corner, not from the arc's end: with a radius of 10
    // it is about 4.48, which puts the control about 5.52 along the tangent.
    const double c = k * (1 - kQuarterArc);
    moveTo({r.x + k, r.y}).lineTo({r.right() - k, r.y});
    curveTo({r.right() - c, r.y}, {r.right(), r.y + c}, {r.right(), r.y + k}).lineTo({r.right(), r.bottom() - k});
    curveTo({r.right(), r.bottom() - c}, {r.right() - c, r.bottom()}, {r.right() - k, r.bottom()});
    lineTo({r.x + k, r.bottom()});
    curveTo({r.x + c, r.bottom()}, {r.x, r.bottom() - c}, {r.x, r.bottom() - k}).lineTo({r.x, r.y + k});
    return curveTo({r.x, r.y + c}, {r.x + c, r.y}, {r.x + k, r.y}).close();
}

// Four quarter curves, starting at the point of greatest x and going first towards greater y. The
// last one ends where the first began, so closing adds no visible edge.
Path& Path::ellipse(Point centre, double radiusX, double radiusY) {
    const double kx = radiusX * kQuarterArc;
    const double ky = radiusY * kQuarterArc;
    const double x = centre.x;
    const double y = centre.y;
    moveTo({x + radiusX, y});
    curveTo({x + radiusX, y + ky}, {x + kx, y + radiusY}, {x, y + radiusY});
    curveTo({x - kx, y + radiusY}, {x - radiusX, y + ky}, {x - radiusX, y});
    curveTo({x - radiusX, y - ky}, {x - kx, y - radiusY}, {x, y - radiusY});
    return curveTo({x + kx, y - radiusY}, {x + radiusX, y - ky}, {x + radiusX, y}).close();
}

} // namespace runtime
