#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/TextFormat.hpp"
#include "runtime/text/TextContent.hpp"
#include "runtime/text/TextEditing.hpp"
#include "runtime/text/TextLayout.hpp"

namespace runtime {

class KeyboardEvent;
class TextEvent;
class TouchEvent;

/// Text in a box whose top left corner is its origin, drawn with the runtime's fonts. Plain or with colour runs;
/// an input field takes the keyboard when touched and edits one line.
class TextField final : public DisplayObject {
public:
    enum class Type { Dynamic, Input };

    TextField();

    const std::string& text() const;
    void setText(std::string text);
    /// The small HTML dialect of colour runs; markup that cannot be read shows as it is written.
    void setHtmlText(std::string html);
    const std::string& htmlText() const { return m_content.text; }

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    void setTextFormat(const TextFormat& format);
    TextFormat textFormat() const;
    unsigned textColor() const { return m_style.color; }
    void setTextColor(unsigned color);
    bool wordWrap() const { return m_style.wrap; }
    void setWordWrap(bool wrap);
    bool multiline() const { return m_style.multiline; }
    void setMultiline(bool multiline);

    /// The box, in its own units: setting the width or height resizes it rather than scaling the text.
    void setWidth(double value) override;
    void setHeight(double value) override;
    double boxWidth() const { return m_width; }
    double boxHeight() const { return m_height; }

    double textWidth() const { return layout().textWidth(); }
    double textHeight() const { return layout().textHeight(); }
    int numLines() const { return layout().numLines(); }
    const TextLayout& layout() const;

    Type type() const { return m_type; }
    void setType(Type type);
    int maxChars() const { return m_editing.maxLength(); }
    void setMaxChars(int count);
    /// Where the caret is in an input field.
    int caretIndex() const { return m_editing.caret(); }
    bool selectable() const { return m_selectable; }
    void setSelectable(bool value) { m_selectable = value; }

    Rect localBounds() const override { return {0, 0, m_width, m_height}; }
    bool hasInkAt(Point local) const override { return localBounds().contains(local); }
    bool isInteractive() const override { return true; }
    std::optional<DrawingCache::Entry> rasterise(DrawingCache& cache, double scale) const override;

private:
    void refresh();
    void onTap(TouchEvent& event);
    void onKey(KeyboardEvent& event);
    void onText(TextEvent& event);
    bool hasFocus() const;
    void edited();

    TextContent m_content;
    TextStyle m_style;
    double m_width = 100;
    double m_height = 100;
    Type m_type = Type::Dynamic;
    bool m_selectable = true;
    TextEditing m_editing;
    mutable std::optional<TextLayout> m_layout;
    std::uint64_t m_version = 0;
};

} // namespace runtime
