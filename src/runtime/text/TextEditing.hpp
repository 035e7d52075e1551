#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// The text, caret and selection of a single-line input field, and what the keys do to them. Indices count
/// characters (code points), as TextLayout's do; the caret only rests between grapheme clusters, so a step or a
/// deletion never splits an accented letter or a UTF-8 sequence.
class TextEditing final {
public:
    static constexpr int unlimited = 0;

    /// Text beyond `maxLength` characters is cut off.
    explicit TextEditing(std::string_view text = {}, int maxLength = unlimited);

    const std::string& text() const { return m_text; }
    int maxLength() const { return m_maxLength; }
    /// Where typing goes; one end of the selection.
    int caret() const { return m_caret; }
    /// The other end of the selection; the caret when nothing is selected.
    int anchor() const { return m_anchor; }
    int selectionStart() const;
    int selectionEnd() const;
    bool hasSelection() const { return m_caret != m_anchor; }
    std::string selectedText() const;

    /// Replaces everything and puts the caret at the end.
    void setText(std::string_view text);
    void select(int anchor, int caret);
    void selectAll();

    /// Replaces the selection. Line breaks and other control characters are dropped, invalid bytes become U+FFFD,
    /// and what would pass the maximum length is left out.
    void insert(std::string_view text);
    /// Deletes the selection, else the grapheme before the caret.
    void backspace();
    /// Deletes the selection, else the grapheme after the caret.
    void deleteForward();

    /// With `extend`, the selection grows or shrinks; without, a selection collapses to its edge on that side.
    void left(bool extend = false);
    void right(bool extend = false);
    void home(bool extend = false);
    void end(bool extend = false);

private:
    int previousStop(int index) const;
    int nextStop(int index) const;
    void moveTo(int index, bool extend);
    void erase(int from, int to);
    int length() const;

    std::string m_text;
    int m_maxLength;
    int m_caret = 0;
    int m_anchor = 0;
};

} // namespace runtime
