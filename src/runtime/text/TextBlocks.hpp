#pragma once

#include <pango/pangocairo.h>

#include <vector>

#include "runtime/geom/Geometry.hpp"
#include "runtime/text/FontLibraryState.hpp"
#include "runtime/text/StyledText.hpp"

namespace runtime {

/// Consecutive paragraphs of one alignment, which Pango lays out together.
struct TextBlock {
    Handle<PangoLayout, g_object_unref> layout;
    /// Bytes [begin, end) of the visible text.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Where the layout's top left corner lies in the field.
    Point origin;
    Rect ink;
    double width = 0;
    double height = 0;
};

/// The field's text laid out at `factor` times the sizes the style and markup give, inside a box of `box` units.
class TextBlocks final {
public:
    static constexpr double gutter = 2;

    TextBlocks(std::shared_ptr<const FontLibrary::State> fonts, const StyledText& text, const TextStyle& style,
               Rect box, double factor);

    const std::vector<TextBlock>& blocks() const { return m_blocks; }
    /// The widest line and all the lines, with the gutter on both sides.
    double textWidth() const { return m_textWidth; }
    double textHeight() const { return m_textHeight; }
    bool fits(Rect box) const;
    /// The ink of every block, in field units.
    Rect ink() const;

    /// The block holding a byte; the earlier one for the line break between two blocks.
    const TextBlock& blockOfByte(std::size_t byte) const;
    /// The block at a height, or the nearest.
    const TextBlock& blockAtY(double y) const;

    /// Draws the outline, if any, then fills, in field units, onto an image surface.
    void draw(cairo_t* cairo, const TextStyle& style) const;

private:
    void drawOutline(cairo_t* cairo, const TextStyle& style) const;
    void addBlock(const StyledText& text, const TextStyle& style, std::size_t begin, std::size_t end, TextAlign align);
    void place(const TextStyle& style, Rect box);

    std::shared_ptr<const FontLibrary::State> m_fonts;
    PangoContextHandle m_context;
    double m_factor;
    double m_lineWidth;
    bool m_wrap;
    std::vector<TextBlock> m_blocks;
    double m_textWidth = 0;
    double m_textHeight = 0;
};

} // namespace runtime
