/*
 * Lays styled text out as a column of Pango layouts and draws it with cairo. A layout has a single
 * alignment, so the text is split wherever the alignment changes between paragraphs. The
 * constructor does all the work in order: it splits the text, shapes and measures each block, then
 * stacks the blocks in the box. The other public methods only read those results, and they rely on
 * there being at least one block. Block origins are in layout units, and the cairo context's
 * matrix takes them to pixels.
 */
#include "runtime/text/TextBlocks.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/text/Dilation.hpp"
#include "runtime/text/Handle.hpp"

namespace runtime {
namespace {

constexpr double pangoScale = PANGO_SCALE;
constexpr unsigned channelMax = 0xFF;
// Spreads 8 bits over 16 exactly: 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
constexpr guint16 channelTo16Bits = 257;
// Lets a box that fits in exact arithmetic still fit after rounding to Pango units.
constexpr double fitTolerance = 1.0 / 64;

int pangoUnits(double units) {
    return static_cast<int>(std::lround(units * pangoScale));
}

Rect fromPango(const PangoRectangle& r) {
    return {r.x / pangoScale, r.y / pangoScale, r.width / pangoScale, r.height / pangoScale};
}

void setSourceRgb(cairo_t* cairo, unsigned rgb) {
    cairo_set_source_rgb(cairo, ((rgb >> 16) & channelMax) / 255.0, ((rgb >> 8) & channelMax) / 255.0,
                         (rgb & channelMax) / 255.0);
}

/// Takes ownership of the attribute and gives it the range [begin, end).
void insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    // A new attribute covers the whole text, so both ends have to be set. They count bytes from
    // the start of the layout's text, not of the whole StyledText.
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

// Adds attributes only for what the run sets; the rest comes from the layout's font description
// and the drawing colour. The range is relative to the block, and the size is scaled by the same
// factor as the base font.
void insertRun(PangoAttrList* list, const RunStyle& run, std::size_t begin, std::size_t end, double factor) {
    if (run.color) {
        const unsigned c = *run.color;
        insert(list,
               pango_attr_foreground_new(((c >> 16) & channelMax) * channelTo16Bits,
                                         ((c >> 8) & channelMax) * channelTo16Bits, (c & channelMax) * channelTo16Bits),
               begin, end);
    }
    if (run.size) {
        insert(list, pango_attr_size_new_absolute(pangoUnits(*run.size * factor)), begin, end);
    }
    if (run.font) {
        insert(list, pango_attr_family_new(run.font->c_str()), begin, end);
    }
    if (run.bold) {
        insert(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, end);
    }
    if (run.italic) {
        insert(list, pango_attr_style_new(PANGO_STYLE_ITALIC), begin, end);
    }
    if (run.underline) {
        insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), begin, end);
    }
}

PangoAlignment pangoAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        // Justify lands here too, since Pango keeps it as a separate flag that addBlock() sets.
        default:
            return PANGO_ALIGN_LEFT;
    }
}

/// How much of the room left beside an unwrapped block goes to its left.
double leftShare(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return 0.5;
        case TextAlign::Right:
            return 1;
        default:
            return 0;
    }
}

TextAlign alignAt(const StyledText& text, std::size_t byte, TextAlign fallback) {
    std::optional<TextAlign> align;
    // The last change at or before the byte wins, and one without an alignment goes back to the
    // fallback. With centre from 0 and none from 5, byte 3 is centred and byte 7 takes the
    // fallback.
    for (const AlignChange& change : text.aligns) {
        if (change.begin <= byte) {
            align = change.align;
        }
    }
    return align.value_or(fallback);
}

} // namespace

TextBlocks::TextBlocks(std::shared_ptr<const FontLibrary::State> fonts, const StyledText& text, const TextStyle& style,
                       Rect box, double factor)
    : m_fonts(std::move(fonts)),
      m_context(m_fonts->newContext()),
      m_factor(factor),
      m_lineWidth(std::max(0.0, box.width - 2 * gutter)),
      m_wrap(style.wrap) {
    // Group paragraphs by alignment; a block leaves out the line break that ends it.
    std::size_t begin = 0;
    TextAlign align = alignAt(text, 0, style.align);
    // For "a\nb\nc" with a new alignment from byte 2, the blocks are [0, 1) and [2, 5). Line
    // breaks between paragraphs of equal alignment stay inside their block.
    for (std::size_t at = text.text.find('\n'); at != std::string::npos; at = text.text.find('\n', at + 1)) {
        const TextAlign next = alignAt(text, at + 1, style.align);
        if (next != align) {
            addBlock(text, style, begin, at, align);
            begin = at + 1;
            align = next;
        }
    }
    // Runs even for empty text, so there is always a block for blockOfByte() and blockAtY() to
    // return.
    addBlock(text, style, begin, text.text.size(), align);
    place(style, box);
}

void TextBlocks::addBlock(const StyledText& text, const TextStyle& style, std::size_t begin, std::size_t end,
                          TextAlign align) {
    // The block keeps its range in bytes of the whole text, while its layout counts from zero.
    TextBlock block{Handle<PangoLayout, g_object_unref>(pango_layout_new(m_context.get())), begin, end};
    PangoLayout* layout = block.layout.get();
    pango_layout_set_text(layout, text.text.data() + begin, static_cast<int>(end - begin));

    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), style.font.c_str());
    pango_font_description_set_absolute_size(font.get(), pangoUnits(style.size * m_factor));
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font.get());

    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Only words break a line, and no hyphen appears where one breaks inside a word.
    insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE), 0, end - begin);
    if (style.underline) {
        insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), 0, end - begin);
    }
    if (style.letterSpacing != 0) {
        insert(attributes.get(), pango_attr_letter_spacing_new(pangoUnits(style.letterSpacing * m_factor)), 0,
               end - begin);
    }
    for (const TextRun& run : text.runs) {
        // Clips the run to the block and shifts it: a run [3, 9) in a block [5, 8) becomes [0, 3).
        // Runs that merely touch the block are skipped.
        if (run.end > begin && run.begin < end) {
            insertRun(attributes.get(), run.style, std::max(run.begin, begin) - begin, std::min(run.end, end) - begin,
                      m_factor);
        }
    }
    pango_layout_set_attributes(layout, attributes.get());

    pango_layout_set_alignment(layout, pangoAlignment(align));
    pango_layout_set_justify(layout, align == TextAlign::Justify);
    pango_layout_set_spacing(layout, pangoUnits(style.leading * m_factor));
    if (m_wrap) {
        pango_layout_set_width(layout, pangoUnits(m_lineWidth));
        // A word wider than the line is not broken but sticks out, so a wrapped block can still be
        // too wide for fits().
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    block.ink = fromPango(ink);
    // Must be read before the loop below, which reuses the rectangle for single lines.
    block.height = logical.height / pangoScale;
    Handle<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout));
    // Takes the widest line, leaving out the offset that alignment gives each. Even an empty
    // layout has one line, so the body may run before the test.
    do {
        pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
        block.width = std::max(block.width, logical.width / pangoScale);
    } while (pango_layout_iter_next_line(line.get()));
    if (!m_wrap) {
        // Without a set width, Pango aligns lines only against the longest one, so the block
        // itself is moved. With 100 of line width and a widest line of 60, a centred block starts
        // 20 past the gutter; one that is too wide starts at the gutter.
        const double room = std::max(0.0, m_lineWidth - block.width);
        block.origin.x = gutter + room * leftShare(align);
    } else {
        // Here Pango has already aligned the lines within the full line width, so a further shift
        // would count twice.
        block.origin.x = gutter;
    }
    m_blocks.push_back(std::move(block));
}

void TextBlocks::place(const TextStyle& style, Rect box) {
    const double leading = style.leading * m_factor;
    // Starting one leading below zero leaves gaps only between blocks: heights 10 and 20 with a
    // leading of 2 add up to 32.
    double height = -leading;
    for (const TextBlock& block : m_blocks) {
        height += block.height + leading;
        m_textWidth = std::max(m_textWidth, block.width);
    }
    // The gutters are counted in because fits() compares with the whole box.
    m_textWidth += 2 * gutter;
    m_textHeight = height + 2 * gutter;
    // Text taller than the field shows its start, as it does when it is wider.
    double y = style.verticalAlign == VerticalAlign::Middle ? std::max(gutter, (box.height - height) / 2) : gutter;
    // Leading separates blocks just as Pango's spacing separates lines within one, so a change of
    // alignment does not alter the rhythm. In the middle of a box 100 high, text 32 high starts at
    // 34.
    for (TextBlock& block : m_blocks) {
        block.origin.y = y;
        y += block.height + leading;
    }
}

bool TextBlocks::fits(Rect box) const {
    return m_textWidth <= box.width + fitTolerance && m_textHeight <= box.height + fitTolerance;
}

Rect TextBlocks::ink() const {
    std::optional<Rect> all;
    for (const TextBlock& block : m_blocks) {
        // Blocks without ink, such as blank lines, are passed over so that they do not stretch the
        // union. If none has ink, the result is an empty rectangle.
        if (!block.ink.isEmpty()) {
            const Rect placed{block.origin.x + block.ink.x, block.origin.y + block.ink.y, block.ink.width,
                              block.ink.height};
            all = all ? all->united(placed) : placed;
        }
    }
    return all.value_or(Rect{});
}

const TextBlock& TextBlocks::blockOfByte(std::size_t byte) const {
    // Looks for the first later block that begins past the byte and steps back one. The line break
    // between two blocks thus belongs to the earlier one, and a byte past the end to the last.
    const auto after =
        std::find_if(m_blocks.begin() + 1, m_blocks.end(), [&](const TextBlock& block) { return block.begin > byte; });
    return *std::prev(after);
}

const TextBlock& TextBlocks::blockAtY(double y) const {
    // A height above the text gives the first block, one in the gap between two blocks the lower
    // of them, and one below everything the last.
    const auto found = std::find_if(m_blocks.begin(), m_blocks.end(),
                                    [&](const TextBlock& block) { return y < block.origin.y + block.height; });
    return found == m_blocks.end() ? m_blocks.back() : *found;
}

void TextBlocks::draw(cairo_t* cairo, const TextStyle& style) const {
    // The outline goes first because the fill has to cover its inner part.
    if (style.outlineWidth > 0) {
        drawOutline(cairo, style);
    }
    setSourceRgb(cairo, style.color);
    for (const TextBlock& block : m_blocks) {
        cairo_move_to(cairo, block.origin.x, block.origin.y);
        pango_cairo_show_layout(cairo, block.layout.get());
    }
}

void TextBlocks::drawOutline(cairo_t* cairo, const TextStyle& style) const {
    // The glyphs' coverage grown by the outline's width, in the target's pixels: the fill covers the inner half of
    // what a stroke twice as wide would draw, so only the growth shows.
    cairo_surface_t* target = cairo_get_target(cairo);
    // The target must be an image surface, as its size in pixels is read here. Both masks take
    // that size, which dilate() requires to be equal.
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const Handle<cairo_surface_t, cairo_surface_destroy> glyphs(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const Handle<cairo_surface_t, cairo_surface_destroy> grown(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    {
        const Handle<cairo_t, cairo_destroy> mask(cairo_create(glyphs.get()));
        cairo_matrix_t toTarget;
        cairo_get_matrix(cairo, &toTarget);
        // The same matrix puts the mask's glyphs on the very pixels where the fill will go.
        cairo_set_matrix(mask.get(), &toTarget);
        for (const TextBlock& block : m_blocks) {
            cairo_move_to(mask.get(), block.origin.x, block.origin.y);
            pango_cairo_show_layout(mask.get(), block.layout.get());
        }
    }
    // Cairo may hold back drawing, so the surface has to be flushed before its bytes are read
    // directly.
    cairo_surface_flush(glyphs.get());
    double dx = style.outlineWidth * m_factor;
    double dy = 0;
    // Turns the width into pixels along the x axis, leaving out translation. At scale 2, a width
    // of 1.5 becomes (3, 0), or (0, 3) after a quarter turn; the length is 3 either way.
    cairo_user_to_device_distance(cairo, &dx, &dy);
    const auto view = [](cairo_surface_t* surface) {
        return CoverageView{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
    };
    dilate(view(glyphs.get()), view(grown.get()), std::hypot(dx, dy));
    // Tells cairo that the pixels were written without it, so that it does not use stale contents.
    cairo_surface_mark_dirty(grown.get());
    cairo_save(cairo);
    // The mask is already in target pixels, so the matrix must not be applied a second time. The
    // save and restore around this give the caller back its own matrix.
    cairo_identity_matrix(cairo);
    setSourceRgb(cairo, style.outlineColor);
    cairo_mask_surface(cairo, grown.get(), 0, 0);
    cairo_restore(cairo);
}

} // namespace runtime
