/*
 * Holds the tolerant text readers the rule classes share: bad input gives nothing, 0 or an empty
 * piece, never an exception of its own.
 */
#include "client/rules/TextParse.hpp"

#include <cctype>
#include <limits>

namespace client {

std::optional<std::int64_t> leadingInteger(std::string_view text) {
    std::size_t at = 0;
    // The cast matters: the <cctype> functions are undefined for negative char values.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    // Room for one more digit: any value up to this limit, times 10 plus 9, still fits in 64 bits.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    // Stays empty until a digit is seen, so "-" gives nothing while "0" gives 0.
    std::optional<std::int64_t> value;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        const std::int64_t sofar = value.value_or(0);
        // Past the limit, further digits are read but dropped.
        value = sofar > limit ? sofar : sofar * 10 + (text[at] - '0');
    }
    if (value && negative) {
        *value = -*value;
    }
    return value;
}

// Only the low 32 bits are kept: "4294967297" gives 1.
std::int32_t leadingInt32(std::string_view text) {
    const auto value = leadingInteger(text);
    // Wraps as any integer field does, so that the same text reads the same everywhere.
    return value ? static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*value))) : 0;
}

std::int32_t intAttribute(const pugi::xml_node& node, const char* name) {
    return leadingInt32(node.attribute(name).value());
}

// The separator must not be empty, or `start` would never advance.
std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace client
