#pragma once

#include <optional>
#include <vector>

#include "runtime/raster/Paint.hpp"
#include "runtime/raster/Path.hpp"
#include "runtime/raster/RasterDrawing.hpp"

namespace runtime {

/// A shape drawn by code: outlines, each filled and stroked, the first at the back. Units are design units and the
/// origin is (0, 0), so it rasterises, caches and composites like a sheet's drawing.
class VectorShape final {
public:
    VectorShape& add(Path path, std::optional<Fill> fill, std::optional<Stroke> stroke = {});

    /// What its fills and strokes cover, strokes included; empty without ink.
    Rect bounds() const;
    /// At `scale` device pixels a unit, in an image just large enough for its ink.
    RasterDrawing rasterise(double scale) const;

    bool empty() const { return m_parts.empty(); }

private:
    struct Part {
        Path path;
        std::optional<Fill> fill;
        std::optional<Stroke> stroke;
    };
    std::vector<Part> m_parts;
};

} // namespace runtime
