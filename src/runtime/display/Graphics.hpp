#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/geom/Geometry.hpp"

namespace runtime {

/// Vector drawing by code: fills and strokes of paths, rectangles and ellipses, in the order they were drawn.
class Graphics final {
public:
    struct Fill {
        unsigned color = 0;
        double alpha = 1;
    };
    struct Stroke {
        double thickness = 1;
        unsigned color = 0;
        double alpha = 1;
    };
    struct MoveTo {
        Point to;
    };
    struct LineTo {
        Point to;
    };
    struct CurveTo {
        Point control;
        Point to;
    };
    struct RectPath {
        Rect rect;
        double radius = 0;
    };
    struct EllipsePath {
        Rect box;
    };
    using Segment = std::variant<MoveTo, LineTo, CurveTo, RectPath, EllipsePath>;

    /// One filled or stroked path.
    struct Part {
        std::optional<Fill> fill;
        std::optional<Stroke> stroke;
        std::vector<Segment> segments;
    };

    void clear();
    void beginFill(unsigned color, double alpha = 1);
    void endFill();
    /// A thickness below zero ends the strokes.
    void lineStyle(double thickness = -1, unsigned color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    const std::vector<Part>& parts() const { return m_parts; }
    bool empty() const { return m_parts.empty(); }
    /// Of everything drawn, strokes included.
    Rect bounds() const;
    /// Inside a fill, or on a stroke.
    bool contains(Point p) const;
    std::uint64_t version() const { return m_version; }

private:
    Part& current();
    void add(Segment segment, Point end);

    std::vector<Part> m_parts;
    std::optional<Fill> m_fill;
    std::optional<Stroke> m_stroke;
    Point m_pen;
    bool m_open = false;
    std::uint64_t m_version = 0;
};

} // namespace runtime
