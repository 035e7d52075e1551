/*
 * Reads a colour written as text into four 8-bit channels. The digits become one number, which
 * shifts and masks cut apart, and the digit count decides the layout. Text of another form gives
 * an empty optional, not an exception.
 */
#include "runtime/library/Color.hpp"

#include <cctype>
#include <charconv>

namespace runtime::library {

namespace {
std::optional<unsigned> hex(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Refuses an empty digit string, as left by "#" alone, and a number too large for unsigned.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::uint8_t channel(unsigned value, int shift) {
    return static_cast<std::uint8_t>((value >> shift) & 0xFF);
}
} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text == "none") {
        return Color{0, 0, 0, 0};
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    for (char c : digits) {
        // from_chars would take a sign or stop early; every character must be a digit.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    const auto value = hex(digits);
    if (!value) {
        return std::nullopt;
    }
    switch (digits.size()) {
        case 3: {
            // A short digit stands for two equal ones: 0xA * 0x11 is 0xAA, so "#1af" gives 0x11,
            // 0xAA and 0xFF.
            const auto twice = [&](int shift) { return static_cast<std::uint8_t>(((*value >> shift) & 0xF) * 0x11); };
            return Color{twice(8), twice(4), twice(0), 255};
        }
        case 6:
            return Color{channel(*value, 16), channel(*value, 8), channel(*value, 0), 255};
        case 8:
            return Color{channel(*value, 24), channel(*value, 16), channel(*value, 8), channel(*value, 0)};
        default:
            return std::nullopt;
    }
}

} // namespace runtime::library
