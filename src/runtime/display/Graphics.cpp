/*
 * Records drawing commands as parts, each with one fill and stroke, and answers bounds and hit
 * tests from them. Style calls close the open part; the next path command opens another with the
 * styles then set, starting at the pen. Both queries flatten the parts through one helper, so they
 * agree on the geometry. Adding a segment or clearing raises the version, by which a holder can
 * notice a change.
 */
#include "runtime/display/Graphics.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

namespace {

constexpr int CURVE_STEPS = 12;

/// The outline of a part as polygons, curves flattened, for bounds and hit tests.
std::vector<std::vector<Point>> outlines(const Graphics::Part& part) {
    std::vector<std::vector<Point>> result;
    Point pen;
    for (const auto& segment : part.segments) {
        if (const auto* move = std::get_if<Graphics::MoveTo>(&segment)) {
            result.push_back({move->to});
            pen = move->to;
        } else if (const auto* line = std::get_if<Graphics::LineTo>(&segment)) {
            // A part made by `current()` starts with a move; this covers one that does not, by
            // starting at the pen.
            if (result.empty()) {
                result.push_back({pen});
            }
            result.back().push_back(line->to);
            pen = line->to;
        } else if (const auto* curve = std::get_if<Graphics::CurveTo>(&segment)) {
            if (result.empty()) {
                result.push_back({pen});
            }
            // Starts at 1, since t = 0 would give the pen's own point again. From (0, 0) by (6,
            // 12) to (12, 0), step 6 gives (6, 6).
            for (int step = 1; step <= CURVE_STEPS; ++step) {
                const double t = static_cast<double>(step) / CURVE_STEPS;
                const double u = 1 - t;
                result.back().push_back({u * u * pen.x + 2 * u * t * curve->control.x + t * t * curve->to.x,
                                         u * u * pen.y + 2 * u * t * curve->control.y + t * t * curve->to.y});
            }
            pen = curve->to;
        } else if (const auto* rect = std::get_if<Graphics::RectPath>(&segment)) {
            const Rect& r = rect->rect;
            // The first corner is repeated so that walking from point to point, as the stroke test
            // does, covers the fourth side too.
            result.push_back({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}, {r.x, r.y}});
        } else if (const auto* ellipse = std::get_if<Graphics::EllipsePath>(&segment)) {
            const Rect& box = ellipse->box;
            std::vector<Point> ring;
            constexpr int STEPS = 32;
            for (int step = 0; step < STEPS; ++step) {
                const double angle = 2 * std::numbers::pi * step / STEPS;
                ring.push_back(
                    {box.x + box.width / 2 * (1 + std::cos(angle)), box.y + box.height / 2 * (1 + std::sin(angle))});
            }
            ring.push_back(ring.front());
            result.push_back(std::move(ring));
        }
    }
    return result;
}

// Even-odd test: flips for each edge crossed to the right of the point. The edge from the last
// point to the first is included, so an open path counts as closed. An edge must have its ends on
// different sides of p.y, which leaves out level edges and with them a division by zero.
bool insidePolygon(const std::vector<Point>& polygon, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// `length` is the squared length, and t the nearest place along the segment, held to its ends. For
// (5, 3) and a segment from (0, 0) to (10, 0), t is 50 / 100 and the distance 3. A segment without
// length is measured as a point.
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

void Graphics::clear() {
    m_parts.clear();
    m_fill.reset();
    m_stroke.reset();
    m_open = false;
    ++m_version;
}

void Graphics::beginFill(unsigned color, double alpha) {
    m_fill = Fill{color, alpha};
    m_open = false;
}

void Graphics::endFill() {
    m_fill.reset();
    m_open = false;
}

void Graphics::lineStyle(double thickness, unsigned color, double alpha) {
    if (thickness < 0) {
        m_stroke.reset();
    } else {
        m_stroke = Stroke{thickness, color, alpha};
    }
    m_open = false;
}

// Parts are made here and not by the style calls, so styles replaced before drawing leave no empty
// part. After lineTo(10, 0), a new line style and lineTo(10, 10), the second part begins at (10,
// 0).
Graphics::Part& Graphics::current() {
    if (!m_open) {
        m_parts.push_back(Part{m_fill, m_stroke, {MoveTo{m_pen}}});
        m_open = true;
    }
    return m_parts.back();
}

void Graphics::add(Segment segment, Point end) {
    // Must come before the pen moves, because a part opened here starts from where the pen was.
    current().segments.push_back(std::move(segment));
    m_pen = end;
    ++m_version;
}

void Graphics::moveTo(double x, double y) {
    add(MoveTo{{x, y}}, {x, y});
}
void Graphics::lineTo(double x, double y) {
    add(LineTo{{x, y}}, {x, y});
}
void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    add(CurveTo{{controlX, controlY}, {x, y}}, {x, y});
}
void Graphics::drawRect(double x, double y, double width, double height) {
    add(RectPath{{x, y, width, height}, 0}, {x, y});
}
void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth) {
    add(RectPath{{x, y, width, height}, ellipseWidth / 2}, {x, y});
}
void Graphics::drawCircle(double x, double y, double radius) {
    add(EllipsePath{{x - radius, y - radius, 2 * radius, 2 * radius}}, {x, y});
}
void Graphics::drawEllipse(double x, double y, double width, double height) {
    add(EllipsePath{{x, y, width, height}}, {x, y});
}

Rect Graphics::bounds() const {
    std::optional<Rect> result;
    for (const auto& part : m_parts) {
        if (!part.fill && !part.stroke) {
            continue;
        }
        // Half the thickness, as a stroke lies on both sides of its path.
        const double grow = part.stroke ? part.stroke->thickness / 2 : 0;
        for (const auto& outline : outlines(part)) {
            // A move that nothing is drawn from is no ink: a box away from the pen's start must not reach back to it.
            if (outline.size() < 2) {
                continue;
            }
            for (const Point& p : outline) {
                const Rect dot = Rect{p.x, p.y, 0, 0}.inflated(grow);
                result = result ? result->united(dot) : dot;
            }
        }
    }
    return result.value_or(Rect{});
}

bool Graphics::contains(Point p) const {
    for (const auto& part : m_parts) {
        const auto shapes = outlines(part);
        if (part.fill) {
            int crossings = 0;
            for (const auto& outline : shapes) {
                // Counts the outlines around the point, so a rectangle inside another in one part
                // makes a hole: two outlines, an even number, no hit on the fill.
                crossings += outline.size() > 2 && insidePolygon(outline, p) ? 1 : 0;
            }
            if (crossings % 2 == 1) {
                return true;
            }
        }
        if (part.stroke) {
            // At least half a unit, so that a line of thickness 0 can still be hit.
            const double reach = std::max(part.stroke->thickness / 2, 0.5);
            for (const auto& outline : shapes) {
                for (std::size_t i = 1; i < outline.size(); ++i) {
                    if (distanceToSegment(p, outline[i - 1], outline[i]) <= reach) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

} // namespace runtime
