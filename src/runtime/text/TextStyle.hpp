#pragma once

#include <string>

namespace runtime {

enum class TextAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle };

/// How a text field draws its text. Lengths are in design units, the field's own coordinates.
struct TextStyle {
    /// "Souses" is the game's display font once a FontLibrary has that alias.
    std::string font = "Souses";
    double size = 40;
    unsigned color = 0x000000;
    bool bold = false;
    /// Slanted, and underlined, over the whole field.
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Breaks lines between words at the field's width.
    bool wrap = false;
    /// Without it, line breaks in the text show as spaces.
    bool multiline = true;
    /// Added between lines.
    double leading = 0;
    /// Added between letters.
    double letterSpacing = 0;
    unsigned outlineColor = 0x000000;
    /// How far the outline reaches beyond the letters; none at 0.
    double outlineWidth = 0;
    /// A text too large for the field is drawn smaller until it fits.
    bool shrinkToFit = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace runtime
