/*
 * Describes visual effects as plain values that one variant can hold side by side. Nothing here
 * draws: the structs are settings with defaults, and their memberwise equality tells whether two
 * settings are the same. A default-made variant is a blur, since that is the first alternative, so
 * the order of the alternatives matters.
 */
#pragma once

#include <array>
#include <variant>

namespace runtime {

/// Sizes are in the object's coordinates before its scale, as the art states them; colours are 0xRRGGBB.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

struct GlowFilter {
    unsigned color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    /// Degrees.
    double angle = 45;
    unsigned color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    bool operator==(const DropShadowFilter&) const = default;
};

struct BevelFilter {
    double distance = 4;
    double angle = 45;
    unsigned highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    unsigned shadowColor = 0x000000;
    double shadowAlpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    enum class Type { Inner, Outer, Full } type = Type::Inner;
    bool knockout = false;

    bool operator==(const BevelFilter&) const = default;
};

/// Rows of red, green, blue and alpha: five numbers each, the last an offset in 0..255.
struct ColorMatrixFilter {
    // The identity: each channel takes its own input once and adds nothing.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;

    static ColorMatrixFilter greyscale() {
        constexpr double R = 0.3086, G = 0.6094, B = 0.0820;
        // The three colour rows are equal, so the result is grey, and the weights add up to 1, so
        // white stays white; a pure red of 255 becomes about 79 in each channel. The last row
        // keeps alpha.
        return {{R, G, B, 0, 0, R, G, B, 0, 0, R, G, B, 0, 0, 0, 0, 0, 1, 0}};
    }
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, BevelFilter, ColorMatrixFilter>;

} // namespace runtime
