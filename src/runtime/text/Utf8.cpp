/*
 * Wraps GLib and Pango for UTF-8 cleaning, for conversion between byte offsets and code point
 * indices, and for finding where a caret may rest. The conversions walk the text from its start,
 * so their cost grows with the position.
 */
#include "runtime/text/Utf8.hpp"

#include <pango/pango.h>

#include <algorithm>

#include "runtime/text/Handle.hpp"

namespace runtime {

std::string validUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const Handle<gchar, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    std::string result(valid.get());
    std::erase(result, '\0');
    return result;
}

std::string utf8FromCodePoint(unsigned codePoint) {
    char bytes[6];
    const int length = g_unichar_to_utf8(codePoint, bytes);
    // GLib writes no terminating NUL, so the length it returns bounds the string.
    return {bytes, static_cast<std::size_t>(length)};
}

int charCount(std::string_view text) {
    return static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
}

// In "aéb", index 2 steps over one byte and then two, giving byte 3. A negative index gives 0.
std::size_t byteOfChar(std::string_view text, int index) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < index && at < end; ++i) {
        at = g_utf8_next_char(at);
    }
    // A sequence cut short at the end could carry the last step past the text, hence the minimum.
    return static_cast<std::size_t>(std::min(at, end) - text.data());
}

int charOfByte(std::string_view text, std::size_t byte) {
    return charCount(text.substr(0, std::min(byte, text.size())));
}

std::vector<int> caretStops(std::string_view text) {
    const int count = charCount(text);
    // Pango describes the positions around characters, one more than there are characters.
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(count) + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_from_string("en"),
                        attributes.data(), count + 1);
    std::vector<int> stops;
    for (int i = 0; i <= count; ++i) {
        // Both ends are stops whatever Pango says, so the list is never empty and callers may take
        // its last element. 'e', a combining accent and 'x' give 0, 2 and 3.
        if (attributes[static_cast<std::size_t>(i)].is_cursor_position || i == 0 || i == count) {
            stops.push_back(i);
        }
    }
    return stops;
}

} // namespace runtime
