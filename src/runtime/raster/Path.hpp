#pragma once

#include <vector>

#include "runtime/geom/Geometry.hpp"

namespace runtime {

/// An outline in design units, built from moves, lines and cubic curves; each shape helper adds a closed figure.
class Path final {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Command {
        Verb verb;
        Point points[3]; // a move or a line uses the first; a curve its two controls, then its end
    };

    Path& moveTo(Point p);
    Path& lineTo(Point p);
    Path& curveTo(Point control1, Point control2, Point end);
    Path& close();

    Path& rect(const Rect& r);
    /// Corners rounded by `radius`, at most half the shorter side.
    Path& roundedRect(const Rect& r, double radius);
    Path& ellipse(Point centre, double radiusX, double radiusY);
    Path& circle(Point centre, double radius) { return ellipse(centre, radius, radius); }

    const std::vector<Command>& commands() const { return m_commands; }
    bool empty() const { return m_commands.empty(); }

private:
    std::vector<Command> m_commands;
};

} // namespace runtime
