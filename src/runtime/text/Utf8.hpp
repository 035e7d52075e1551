#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// Text as layout and editing can trust it: each invalid byte becomes U+FFFD and NULs go.
std::string validUtf8(std::string_view text);

std::string utf8FromCodePoint(unsigned codePoint);

/// Characters are code points; text is valid UTF-8.
int charCount(std::string_view text);
/// The byte where a character starts, clamped to the text.
std::size_t byteOfChar(std::string_view text, int index);
int charOfByte(std::string_view text, std::size_t byte);

/// The character indices a caret may rest at, from 0 to the count: between grapheme clusters, so that "é" written
/// as 'e' and a combining accent is one step.
std::vector<int> caretStops(std::string_view text);

} // namespace runtime
