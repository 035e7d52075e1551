#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geom/Geometry.hpp"
#include "runtime/raster/Image.hpp"
#include "runtime/text/FontLibrary.hpp"
#include "runtime/text/TextContent.hpp"
#include "runtime/text/TextStyle.hpp"

namespace runtime {

class TextBlocks;

struct LineMetrics {
    /// The line's logical box in the field's units.
    Rect bounds;
    double baseline = 0;
    int firstChar = 0;
    /// In characters, without the line break.
    int length = 0;
};

struct RenderedText {
    /// Only the part of the field that has ink; empty when nothing shows.
    Image image;
    /// Where the image's top left corner lies in the field's units: whole device pixels over the scale, so an
    /// unturned field copies it at whole pixels.
    Point origin;
};

/// Text laid out in a field of a given size, once, for measuring, hit testing and drawing at any scale.
///
/// Like a classic text field, the text keeps a gutter of 2 units inside each edge of the box. textWidth() and
/// textHeight() measure the logical lines (the widest line; every line with its leading between them) plus that
/// gutter on both sides, so a box of that size holds the text whole. What passes the box is clipped; a text too
/// wide or too tall for its alignment shows its start. With shrinkToFit, every size (letters, spacing, leading,
/// outline) is scaled down to the largest whole size that fits, and no less than 4 units.
///
/// Character indices count code points of text(), the visible text once markup is read. Building costs about as
/// much as drawing, so make a layout when the text, style or box changes, not every frame.
class TextLayout final {
public:
    static constexpr double gutter = 2;
    static constexpr double minimumShrunkSize = 4;

    TextLayout(const FontLibrary& fonts, const TextContent& content, const TextStyle& style, double width,
               double height);
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    const std::string& text() const { return m_text; }
    const TextStyle& style() const { return m_style; }
    double width() const { return m_box.width; }
    double height() const { return m_box.height; }

    double textWidth() const;
    double textHeight() const;
    /// Whether some of the text lies beyond the box and is clipped.
    bool overflows() const;
    int numLines() const { return static_cast<int>(m_lines.size()); }
    const std::vector<LineMetrics>& lines() const { return m_lines; }
    /// The style's size times what shrinking took off.
    double effectiveSize() const { return m_style.size * m_factor; }
    double shrinkFactor() const { return m_factor; }

    /// The character whose box holds the point, in field units; none between or beyond characters.
    std::optional<int> charIndexAtPoint(Point point) const;
    /// The caret position nearest the point, for putting the caret where a finger lands.
    int caretIndexAtPoint(Point point) const;
    /// The caret before character `index` (clamped to the text), as a line: x, top and height; width 0.
    Rect caretRect(int index) const;

    /// Rasterises at `scale` device pixels a unit. The same layout and scale always give the same pixels.
    RenderedText render(double scale) const;

private:
    void measureLines();

    std::string m_text;
    TextStyle m_style;
    Rect m_box;
    double m_factor = 1;
    std::unique_ptr<TextBlocks> m_blocks;
    std::vector<LineMetrics> m_lines;
};

} // namespace runtime
