#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// One tag of the text field dialect, names lowered.
struct HtmlTag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attributes;
};

/// Reads what lies between '<' and '>': a name, then `key=value` pairs, the value quoted with " or ' or bare.
/// None when that is not a well-formed tag.
std::optional<HtmlTag> readHtmlTag(std::string_view body);

/// ASCII letters lowered, for names that are case-blind.
std::string lowered(std::string_view text);

} // namespace runtime
