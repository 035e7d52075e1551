#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace client {

/// The leading decimal integer of a text, after blanks and an optional sign: "3000" and "12.7px" give 3000 and 12;
/// nothing when no digit comes first. Saturates rather than overflows, so callers can tell a huge value.
std::optional<std::int64_t> leadingInteger(std::string_view text);

/// `leadingInteger` cut to 32 bits, 0 for no number: how data files' integer attributes are read.
std::int32_t leadingInt32(std::string_view text);

/// An attribute read by `leadingInt32`; 0 when absent.
std::int32_t intAttribute(const pugi::xml_node& node, const char* name);

/// Cuts at every separator and keeps empty pieces: "a;" gives "a" and "", "" gives one "".
std::vector<std::string> splitText(std::string_view text, std::string_view separator);

} // namespace client
