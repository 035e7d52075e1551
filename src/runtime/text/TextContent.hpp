#pragma once

#include <string>

namespace runtime {

/// What a text field shows: plain text, or the small HTML dialect that HtmlText reads.
struct TextContent {
    std::string text;
    bool html = false;

    static TextContent plain(std::string text) { return {std::move(text), false}; }
    static TextContent markup(std::string text) { return {std::move(text), true}; }

    bool operator==(const TextContent&) const = default;
};

} // namespace runtime
