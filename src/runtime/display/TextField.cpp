/*
 * Lays out text in a box, draws it through the cache and edits it from the keyboard. The content
 * is what shows; the editing state holds the plain text and the caret. Setters copy from content
 * to editing, while key and text events change the editing state first and `edited` copies it
 * back. Changes to either end in `refresh`, which drops the layout, to be built again when next
 * asked for, and raises the version that names the cached picture.
 */
#include "runtime/display/TextField.hpp"

#include <string>

#include "platform/Input.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/TextEvent.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/text/FontLibrary.hpp"

namespace runtime {

namespace {
/// The caret of an input field that has the keyboard.
constexpr double CARET_WIDTH = 2;
} // namespace

TextField::TextField() {
    addEventListener(TouchEvent::TOUCH_TAP, this, &TextField::onTap);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &TextField::onKey);
    addEventListener(TextEvent::TEXT_INPUT, this, &TextField::onText);
}

const std::string& TextField::text() const {
    // For markup the content holds the source, so the readable text comes from the layout. That
    // reference lasts only until the next `refresh` drops the layout.
    return m_content.html ? layout().text() : m_content.text;
}

void TextField::setText(std::string text) {
    m_content = TextContent::plain(std::move(text));
    m_editing.setText(m_content.text);
    refresh();
}

void TextField::setHtmlText(std::string html) {
    m_content = TextContent::markup(std::move(html));
    // Must come before `layout()` below, or the text of the former layout would go into the
    // editing state.
    refresh();
    m_editing.setText(layout().text());
}

void TextField::setStyle(const TextStyle& style) {
    // An equal style keeps the layout and the cached picture. The setters that change one part of
    // the style pass through here and share this check.
    if (!(m_style == style)) {
        m_style = style;
        refresh();
    }
}

void TextField::setTextFormat(const TextFormat& format) {
    TextStyle style = m_style;
    format.applyTo(style);
    setStyle(style);
}

TextFormat TextField::textFormat() const {
    return {m_style.font,      m_style.size,  m_style.color,   m_style.bold,         m_style.italic,
            m_style.underline, m_style.align, m_style.leading, m_style.letterSpacing};
}

void TextField::setTextColor(unsigned color) {
    TextStyle style = m_style;
    style.color = color;
    setStyle(style);
}

void TextField::setWordWrap(bool wrap) {
    TextStyle style = m_style;
    style.wrap = wrap;
    setStyle(style);
}

void TextField::setMultiline(bool multiline) {
    TextStyle style = m_style;
    style.multiline = multiline;
    setStyle(style);
}

void TextField::setWidth(double value) {
    if (value != m_width && value >= 0) {
        m_width = value;
        refresh();
    }
}

void TextField::setHeight(double value) {
    if (value != m_height && value >= 0) {
        m_height = value;
        refresh();
    }
}

void TextField::setType(Type type) {
    m_type = type;
    refresh();
}

void TextField::setMaxChars(int count) {
    // The limit is set by building the editing state anew. If that leaves an input field with
    // other text, the content follows through `setText`, which sends no CHANGE.
    m_editing = TextEditing(m_editing.text(), count);
    if (m_type == Type::Input && m_editing.text() != m_content.text) {
        setText(m_editing.text());
    }
}

const TextLayout& TextField::layout() const {
    // Built on first need, so several setters in a row cost one layout. Needs a current runtime
    // for its fonts.
    if (!m_layout) {
        m_layout.emplace(Runtime::current().fonts(), m_content, m_style, m_width, m_height);
    }
    return *m_layout;
}

void TextField::refresh() {
    m_layout.reset();
    ++m_version;
    contentChanged();
}

bool TextField::hasFocus() const {
    const Stage* on = stage();
    return on != nullptr && on->focus().get() == this;
}

void TextField::onTap(TouchEvent& event) {
    if (m_type != Type::Input) {
        return;
    }
    if (Stage* on = stage()) {
        // Focus comes first because its events run listeners that may alter the text; the caret is
        // then measured on the layout they leave. Both ends of the selection are the same index,
        // so nothing is selected.
        on->setFocus(sharedFromThis());
        const Point local = globalToLocal(event.stagePoint());
        m_editing.select(layout().caretIndexAtPoint(local), layout().caretIndexAtPoint(local));
        refresh();
    }
}

void TextField::onKey(KeyboardEvent& event) {
    if (m_type != Type::Input || !hasFocus()) {
        return;
    }
    switch (event.keyCode()) {
        case platform::key::BACKSPACE:
            m_editing.backspace();
            break;
        case platform::key::DELETE:
            m_editing.deleteForward();
            break;
        case platform::key::LEFT:
            m_editing.left();
            break;
        case platform::key::RIGHT:
            m_editing.right();
            break;
        case platform::key::HOME:
            m_editing.home();
            break;
        case platform::key::END:
            m_editing.end();
            break;
        default:
            // Leaves without `edited`, so a key not handled here causes no new layout or picture.
            // Typed characters arrive through `onText`.
            return;
    }
    edited();
}

void TextField::onText(TextEvent& event) {
    if (m_type != Type::Input || !hasFocus()) {
        return;
    }
    m_editing.insert(event.text());
    edited();
}

void TextField::edited() {
    // Compared before the content is overwritten, as afterwards the two would be equal. In a plain
    // field, moving the caret redraws but sends no CHANGE.
    const bool textChanged = m_editing.text() != m_content.text;
    m_content = TextContent::plain(m_editing.text());
    refresh();
    if (textChanged) {
        dispatchEventWith(event::CHANGE, true);
    }
}

std::optional<DrawingCache::Entry> TextField::rasterise(DrawingCache& cache, double scale) const {
    if (m_content.text.empty() && !(m_type == Type::Input && hasFocus())) {
        return std::nullopt;
    }
    const bool caret = m_type == Type::Input && hasFocus();
    // Version 7 with the caret at 3 gives "7|3", and "7" without a caret. Gaining or losing the
    // focus thus picks another picture even though the version stays the same.
    const std::string key = std::to_string(m_version) + (caret ? "|" + std::to_string(m_editing.caret()) : "");
    return cache.get(serial(), key, std::nullopt, scale, [this, caret](double at) {
        RenderedText rendered = layout().render(at);
        RasterDrawing drawing{std::move(rendered.image), {rendered.origin.x * at, rendered.origin.y * at}};
        if (!caret) {
            return drawing;
        }
        // The caret is drawn into a picture of the whole box, so that it shows in an empty field too.
        const Rect where = layout().caretRect(m_editing.caret());
        // A box of width 0, which `setWidth` accepts, still gets a picture one pixel wide.
        Image box(std::max(1, int(m_width * at)), std::max(1, int(m_height * at)));
        const int offsetX = int(drawing.offset.x);
        const int offsetY = int(drawing.offset.y);
        for (int y = 0; y < drawing.image.height(); ++y) {
            for (int x = 0; x < drawing.image.width(); ++x) {
                box.setPixel(x + offsetX, y + offsetY, drawing.image.pixel(x, y));
            }
        }
        // The style's colour carries no opacity, so full alpha is added: 0x3366CC becomes
        // 0xFF3366CC.
        const std::uint32_t ink = 0xFF000000 | m_style.color;
        for (int y = int(where.y * at); y < int((where.y + where.height) * at); ++y) {
            // At scale 1.5 a caret at x 10 covers pixels 15 to 17, as the end, 12 * 1.5 = 18, is
            // left out.
            for (int x = int(where.x * at); x < int((where.x + CARET_WIDTH) * at); ++x) {
                box.setPixel(x, y, ink);
            }
        }
        return RasterDrawing{std::move(box), {0, 0}};
    });
}

} // namespace runtime
