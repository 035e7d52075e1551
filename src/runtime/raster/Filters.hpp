#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/raster/Image.hpp"

namespace runtime {

// Sizes (blur, distance) are in design units and scaled when applied; angles are in degrees, clockwise from the
// x axis, and point where the light goes: a shadow at 45 falls down and to the right. Colours are 0xRRGGBB.

/// Box blurs, `quality` passes of them (1 to 3), which approach a Gaussian as passes are added.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
};

/// A coloured, blurred copy of the object's silhouette behind it, or inside its edges when `inner`.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    /// Multiplies the blurred silhouette's alpha, so a strong glow stays solid farther out.
    double strength = 2;
    int quality = 1;
    bool inner = false;
    /// Shows the glow alone, with a hole where the object was.
    bool knockout = false;
};

/// A glow moved by `distance` along `angle`.
struct DropShadowFilter {
    GlowFilter glow{0x000000, 1, 4, 4, 1, 1};
    double angle = 45;
    double distance = 4;
    /// Shows the shadow alone, whole.
    bool hideObject = false;
};

/// Lights the object's edges: a highlight on the edges that face away from `angle`, a shadow on those it points to.
struct BevelFilter {
    enum class Type { Inner, Outer, Full };
    std::uint32_t highlight = 0xFFFFFF;
    std::uint32_t shadow = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    double angle = 45;
    double distance = 4;
    Type type = Type::Inner;
    bool knockout = false;
};

/// Four rows (red, green, blue, alpha) of five: the four straight channels, then an offset in 0..255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Luminance by the Rec. 601 weights into all three colours.
    static ColorMatrixFilter greyscale();
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, BevelFilter, ColorMatrixFilter>;

/// How many pixels a filtered image gained on each side: the source's pixel (0, 0) is now at (left, top).
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Margins&) const = default;
};

struct Filtered {
    Image image;
    Margins grew;
};

/// A new image; `scale` is device pixels a design unit.
Filtered applyFilter(const Image& source, const Filter& filter, double scale);
/// Each in turn, each on the result of the one before; the margins add up.
Filtered applyFilters(const Image& source, const std::vector<Filter>& filters, double scale);

} // namespace runtime
