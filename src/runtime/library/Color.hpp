#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace runtime::library {

/// A straight (not premultiplied) colour.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    bool operator==(const Color&) const = default;

    bool isNone() const { return alpha == 0; }
    /// 0xRRGGBB, as ColorTransform::tint takes it.
    unsigned rgb() const { return (unsigned{red} << 16) | (unsigned{green} << 8) | blue; }

    /// "#RGB", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or "none", which is fully transparent.
    static std::optional<Color> parse(std::string_view text);
};

} // namespace runtime::library
