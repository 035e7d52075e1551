#pragma once

#include <optional>
#include <string>

#include "runtime/text/TextStyle.hpp"

namespace runtime {

/// Character and paragraph settings to apply to a text field; what is left empty stays as it was.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<unsigned> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    void applyTo(TextStyle& style) const {
        style.font = font.value_or(style.font);
        style.size = size.value_or(style.size);
        style.color = color.value_or(style.color);
        style.bold = bold.value_or(style.bold);
        style.italic = italic.value_or(style.italic);
        style.underline = underline.value_or(style.underline);
        style.align = align.value_or(style.align);
        style.leading = leading.value_or(style.leading);
        style.letterSpacing = letterSpacing.value_or(style.letterSpacing);
    }
};

} // namespace runtime
