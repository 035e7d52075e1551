/*
 * Lays text out once and answers measuring, hit testing and drawing from the result. The
 * constructor cleans and parses the content, builds the TextBlocks, searches for a smaller size if
 * the style allows it, and records the lines last, from the final blocks. Later queries pick a
 * block, convert between field units and Pango units relative to its origin, and add the block's
 * first byte to get from Pango's indices to the whole text. render() draws the same blocks into an
 * image cut to the ink.
 */
#include "runtime/text/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/text/HtmlText.hpp"
#include "runtime/text/TextBlocks.hpp"
#include "runtime/text/Utf8.hpp"

namespace runtime {
namespace {

// Pango units in one field unit. It is a double so that dividing Pango's integers keeps the
// fraction.
constexpr double pangoScale = PANGO_SCALE;
// Antialiasing may reach a little past the ink Pango reports.
constexpr double inkMargin = 1;

StyledText styled(const TextContent& content, const TextStyle& style) {
    const std::string text = validUtf8(content.text);
    StyledText result = content.html ? parseHtmlText(text, style.size) : StyledText{text, {}, {}};
    if (!style.multiline) {
        // One byte replaces one byte, so byte offsets into the text stay the same.
        std::replace(result.text.begin(), result.text.end(), '\n', ' ');
        result.aligns.clear();
    }
    return result;
}

} // namespace

TextLayout::TextLayout(const FontLibrary& fonts, const TextContent& content, const TextStyle& style, double width,
                       double height)
    : m_style(style), m_box{0, 0, std::max(width, 0.0), std::max(height, 0.0)} {
    const StyledText text = styled(content, style);
    m_text = text.text;
    m_blocks = std::make_unique<TextBlocks>(fonts.state(), text, m_style, m_box, 1.0);
    // A style size of 4 or less is never shrunk.
    if (m_style.shrinkToFit && !m_blocks->fits(m_box) && m_style.size > minimumShrunkSize) {
        // Whole sizes only: Fontconfig hashes a size by its whole part, so fractional ones pile up in one bucket of
        // Pango's pattern cache, and every new size costs a sort of all the fonts.
        int fitting = static_cast<int>(minimumShrunkSize);
        int tooLarge = static_cast<int>(std::ceil(m_style.size));
        // Halves the range between a size taken as fitting and one known to be too large. From 40,
        // where 23 is the largest that fits, it tries 22, 31, 26, 24 and 23, and the factor
        // becomes 23 / 40 = 0.575. The lower bound of 4 is never tried itself, so the text may
        // still overflow at that size.
        while (tooLarge - fitting > 1) {
            const int middle = (fitting + tooLarge) / 2;
            const double factor = middle / m_style.size;
            (TextBlocks(fonts.state(), text, m_style, m_box, factor).fits(m_box) ? fitting : tooLarge) = middle;
        }
        m_factor = fitting / m_style.size;
        // The trial layouts were temporary, so the chosen size is laid out once more to be kept.
        m_blocks = std::make_unique<TextBlocks>(fonts.state(), text, m_style, m_box, m_factor);
    }
    measureLines();
}

// Defined here, where TextBlocks is a complete type, because the header only declares it and
// unique_ptr needs the whole type to delete it.
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

double TextLayout::textWidth() const {
    return m_blocks->textWidth();
}
double TextLayout::textHeight() const {
    return m_blocks->textHeight();
}
bool TextLayout::overflows() const {
    return !m_blocks->fits(m_box);
}

void TextLayout::measureLines() {
    for (const TextBlock& block : m_blocks->blocks()) {
        const Handle<PangoLayoutIter, pango_layout_iter_free> iter(pango_layout_get_iter(block.layout.get()));
        // A Pango layout has at least one line, even for empty text, so the first can be read
        // before advancing.
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
            const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter.get());
            // Pango counts bytes from the start of the block's own text; adding block.begin gives
            // the byte in m_text, which is then turned into a character index.
            const std::size_t begin = block.begin + static_cast<std::size_t>(line->start_index);
            const int first = charOfByte(m_text, begin);
            m_lines.push_back({{block.origin.x + logical.x / pangoScale, block.origin.y + logical.y / pangoScale,
                                logical.width / pangoScale, logical.height / pangoScale},
                               block.origin.y + pango_layout_iter_get_baseline(iter.get()) / pangoScale,
                               first,
                               charOfByte(m_text, begin + static_cast<std::size_t>(line->length)) - first});
        } while (pango_layout_iter_next_line(iter.get()));
    }
}

std::optional<int> TextLayout::charIndexAtPoint(Point point) const {
    const TextBlock& block = m_blocks->blockAtY(point.y);
    // blockAtY() returns the nearest block even when the point lies above it, so that case is
    // ruled out here.
    if (!m_box.contains(point) || point.y < block.origin.y) {
        return std::nullopt;
    }
    int index = 0;
    int trailing = 0;
    if (!pango_layout_xy_to_index(block.layout.get(), static_cast<int>((point.x - block.origin.x) * pangoScale),
                                  static_cast<int>((point.y - block.origin.y) * pangoScale), &index, &trailing)) {
        return std::nullopt;
    }
    return charOfByte(m_text, block.begin + static_cast<std::size_t>(index));
}

int TextLayout::caretIndexAtPoint(Point point) const {
    const TextBlock& block = m_blocks->blockAtY(point.y);
    // Keeps the height within the block, at most one Pango unit short of its bottom, so a point
    // above reads the first line and one below reads the last.
    const double y = std::clamp(point.y - block.origin.y, 0.0, std::max(0.0, block.height - 1 / pangoScale));
    int index = 0;
    int trailing = 0;
    // The result is ignored on purpose: for a point outside the text Pango still sets the closest
    // position. `trailing` is 0 on the leading half of a grapheme, else the number of characters
    // to step over it, which puts the caret on the nearer side.
    pango_layout_xy_to_index(block.layout.get(), static_cast<int>((point.x - block.origin.x) * pangoScale),
                             static_cast<int>(y * pangoScale), &index, &trailing);
    return charOfByte(m_text, block.begin + static_cast<std::size_t>(index)) + trailing;
}

Rect TextLayout::caretRect(int index) const {
    const std::size_t byte = byteOfChar(m_text, std::max(index, 0));
    const TextBlock& block = m_blocks->blockOfByte(byte);
    PangoRectangle strong;
    // A byte in the break between two blocks belongs to the earlier one and may lie past its end,
    // so it is held to the end of that block.
    pango_layout_get_cursor_pos(block.layout.get(), static_cast<int>(std::min(byte, block.end) - block.begin), &strong,
                                nullptr);
    return {block.origin.x + strong.x / pangoScale, block.origin.y + strong.y / pangoScale, 0,
            strong.height / pangoScale};
}

RenderedText TextLayout::render(double scale) const {
    const double outline = m_style.outlineWidth > 0 ? m_style.outlineWidth * m_factor : 0;
    const Rect ink = m_blocks->ink();
    // Written as a negation so that a NaN scale is turned away too.
    if (ink.isEmpty() || !(scale > 0)) {
        return {};
    }
    // The margin is divided by the scale to stay one device pixel at any scale.
    const Rect shown = ink.inflated(outline + inkMargin / scale).intersected(m_box);
    // Edges are rounded outwards to whole device pixels. At scale 1.5, ink from 2.5 to 10 units
    // spans pixels 3.75 to 15, so the image starts at 3, is 12 wide, and its origin is 3 / 1.5 = 2
    // units.
    const double left = std::floor(shown.x * scale);
    const double top = std::floor(shown.y * scale);
    Image image(static_cast<int>(std::ceil(shown.right() * scale) - left),
                static_cast<int>(std::ceil(shown.bottom() * scale) - top));
    if (image.empty()) {
        return {};
    }
    // The surface draws straight into the image's memory and does not own it, so the image has to
    // stay in place while drawing goes on.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.data()), CAIRO_FORMAT_ARGB32,
                                            image.width(), image.height(), image.stride()));
    {
        const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        // Cairo applies the later call first: a field point is scaled to pixels, then shifted by
        // the image's corner.
        cairo_translate(cairo.get(), -left, -top);
        cairo_scale(cairo.get(), scale, scale);
        // Rounding outwards can take in part of a pixel beyond the box; the clip keeps ink out of
        // it.
        cairo_rectangle(cairo.get(), m_box.x, m_box.y, m_box.width, m_box.height);
        cairo_clip(cairo.get());
        m_blocks->draw(cairo.get(), m_style);
    }
    // Completes any pending drawing into the pixels before the image is handed over.
    cairo_surface_flush(surface.get());
    return {std::move(image), {left / scale, top / scale}};
}

} // namespace runtime
