#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/geom/Geometry.hpp"

namespace runtime {

/// Colours are opaque 0xRRGGBB with a separate alpha (0 to 1), as a library writes them.
struct SolidFill {
    std::uint32_t rgb = 0;
    double alpha = 1;
};

struct GradientStop {
    double offset = 0; // 0 to 1 along the gradient
    std::uint32_t rgb = 0;
    double alpha = 1;
};

/// From `from` to `to`, in the shape's units; padded beyond both ends.
struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

struct RadialGradient {
    Point centre;
    double radius = 0;
    std::vector<GradientStop> stops;
};

using Fill = std::variant<SolidFill, LinearGradient, RadialGradient>;

struct Stroke {
    double width = 7;
    std::uint32_t rgb = 0x3A1F47;
    double alpha = 1;
    /// Round joins and caps, as the cartoon outlines have; else mitred joins and flat caps.
    bool round = true;
};

} // namespace runtime
