#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Arithmetic on premultiplied 0xAARRGGBB pixels, two channels at a time in one word.
namespace runtime::pixel {

inline std::uint32_t alpha(std::uint32_t p) {
    return p >> 24;
}

/// p * m / 255 on every channel, rounded; m in 0..255.
inline std::uint32_t scaled(std::uint32_t p, std::uint32_t m) {
    std::uint32_t rb = (p & 0x00FF00FFu) * m + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((p >> 8) & 0x00FF00FFu) * m + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

/// Source over destination. Cannot overflow while both are validly premultiplied.
inline std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
    return source + scaled(destination, 255 - alpha(source));
}

/// Rounded half up and clamped to 0..255; 0 for NaN. Clamped before rounding, so that a plain conversion rounds: a
/// recolouring calls this four times a pixel, and `lround` cost more than the rest of it.
inline std::uint32_t toByte(double value) {
    if (!(value > 0)) {
        return 0;
    }
    // Positive here, so adding a half and truncating rounds half up.
    return value >= 255 ? 255 : static_cast<std::uint32_t>(value + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

/// From straight channels in 0..255.
inline std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul(r) << 16 | mul(g) << 8 | mul(b);
}

struct Straight {
    std::uint32_t r = 0;
    std::uint32_t g = 0;
    std::uint32_t b = 0;
    std::uint32_t a = 0;
};

/// The straight colour of a premultiplied pixel; black where it is transparent.
inline Straight straight(std::uint32_t p) {
    const std::uint32_t a = alpha(p);
    if (a == 0) {
        return {};
    }
    const auto un = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), a};
}

/// An opaque 0xRRGGBB colour with an alpha in 0..1, premultiplied.
inline std::uint32_t fromRgb(std::uint32_t rgb, double alpha01) {
    return premultiplied((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, toByte(alpha01 * 255));
}

} // namespace runtime::pixel
