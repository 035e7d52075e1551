/*
 * Turns text into doubles and doubles into 32-bit integers, with a defined result for bad or
 * out-of-range input. Text that does not parse to its very end becomes NaN, and the integer
 * conversions wrap.
 */
#include "plime/tools/Convert.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace plime {

namespace {
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}
} // namespace

double toNumber(std::string_view text) {
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    text = trimmed(text);
    if (text.empty()) {
        return 0;
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // "0x1F" gives 31. A bad digit, trailing text or a value beyond 64 bits gives NaN.
        unsigned long long value = 0;
        const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
        return error == std::errc() && end == text.data() + text.size() ? static_cast<double>(value) : NOT_A_NUMBER;
    }
    std::string_view digits = text;
    double sign = 1;
    // std::from_chars does not accept a leading plus, so the sign is taken off here and applied at
    // the end.
    if (digits.front() == '+' || digits.front() == '-') {
        sign = digits.front() == '-' ? -1 : 1;
        digits.remove_prefix(1);
    }
    if (digits == "Infinity") {
        return sign * std::numeric_limits<double>::infinity();
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // std::from_chars also reads "inf" and "nan"; the first-letter test turns those away, leaving
    // "Infinity" as the one accepted spelling.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.find_first_of("nNiI") == 0) {
        return NOT_A_NUMBER;
    }
    return sign * value;
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double TWO_TO_32 = 4294967296.0;
    // -1 stays -1 under fmod, becomes 4294967295 below, and toInt32 turns that back into -1.
    // Without the wrap, casting an out-of-range double would be undefined.
    double wrapped = std::fmod(std::trunc(value), TWO_TO_32);
    if (wrapped < 0) {
        wrapped += TWO_TO_32;
    }
    return static_cast<std::uint32_t>(wrapped);
}

} // namespace plime
