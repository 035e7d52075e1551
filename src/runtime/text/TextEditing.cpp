/*
 * Edits one line of UTF-8 text through a caret and an anchor, both kept as code point indices and
 * turned into byte offsets only when the string is cut or joined. Typing and replacing end in
 * insert(), deleting in erase(), and both leave caret and anchor together. The arrow keys and the
 * delete keys find their target with previousStop() and nextStop(), which work out the caret stops
 * afresh from the current text at each call.
 */
#include "runtime/text/TextEditing.hpp"

#include <algorithm>

#include "runtime/text/Utf8.hpp"

namespace runtime {
namespace {

constexpr unsigned firstPrintable = 0x20;
constexpr unsigned deleteCharacter = 0x7F;

/// A single line holds no control characters.
std::string printable(std::string_view text) {
    std::string valid = validUtf8(text);
    // Testing single bytes is enough: in UTF-8 every byte of a longer sequence is 0x80 or above,
    // so no part of an accented letter matches.
    std::erase_if(valid, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < firstPrintable || byte == deleteCharacter;
    });
    return valid;
}

/// The longest start of `text` of at most `limit` characters that ends between graphemes.
std::string_view leading(std::string_view text, int limit) {
    const auto stops = caretStops(text);
    // Steps back from the first stop beyond the limit. For 'e' plus a combining accent the stops
    // are 0 and 2, so a limit of 1 yields nothing rather than a bare 'e'. Stop 0 is in the list
    // and the limit is at least 0, so there is a stop to step back to.
    const auto last = std::upper_bound(stops.begin(), stops.end(), std::max(limit, 0));
    return text.substr(0, byteOfChar(text, *std::prev(last)));
}

} // namespace

// A negative maximum counts as unlimited. It is stored before setText() runs, because insert()
// reads it.
TextEditing::TextEditing(std::string_view text, int maxLength) : m_maxLength(std::max(maxLength, unlimited)) {
    setText(text);
}

int TextEditing::selectionStart() const {
    return std::min(m_caret, m_anchor);
}
int TextEditing::selectionEnd() const {
    return std::max(m_caret, m_anchor);
}
int TextEditing::length() const {
    return charCount(m_text);
}

std::string TextEditing::selectedText() const {
    const std::size_t from = byteOfChar(m_text, selectionStart());
    return m_text.substr(from, byteOfChar(m_text, selectionEnd()) - from);
}

void TextEditing::setText(std::string_view text) {
    m_text.clear();
    m_caret = m_anchor = 0;
    insert(text);
}

void TextEditing::select(int anchor, int caret) {
    // nextStop() looks strictly past its argument, so passing one less keeps an index that is
    // already a stop and rounds others up. Indices below 0 become 0, and those past the end become
    // the last stop.
    m_anchor = nextStop(anchor - 1);
    m_caret = nextStop(caret - 1);
}

void TextEditing::selectAll() {
    select(0, length());
}

void TextEditing::insert(std::string_view text) {
    std::string added = printable(text);
    // The selection goes first, so that length() below counts only what stays: with a maximum of
    // 10, 10 characters and 3 of them selected, there is room for 3.
    erase(selectionStart(), selectionEnd());
    if (m_maxLength != unlimited) {
        added = leading(added, m_maxLength - length());
    }
    const std::size_t at = byteOfChar(m_text, m_caret);
    m_text.insert(at, added);
    // A combining mark typed before a letter's accent would leave the caret inside a cluster.
    m_caret = m_anchor = nextStop(m_caret + charCount(added) - 1);
}

void TextEditing::backspace() {
    if (!hasSelection()) {
        // Selects the grapheme before the caret for erase() to remove; at the start the range is
        // empty and nothing changes.
        m_anchor = previousStop(m_caret);
    }
    erase(selectionStart(), selectionEnd());
}

void TextEditing::deleteForward() {
    if (!hasSelection()) {
        m_anchor = nextStop(m_caret);
    }
    erase(selectionStart(), selectionEnd());
}

void TextEditing::left(bool extend) {
    moveTo(hasSelection() && !extend ? selectionStart() : previousStop(m_caret), extend);
}

void TextEditing::right(bool extend) {
    moveTo(hasSelection() && !extend ? selectionEnd() : nextStop(m_caret), extend);
}

void TextEditing::home(bool extend) {
    moveTo(0, extend);
}
void TextEditing::end(bool extend) {
    moveTo(length(), extend);
}

int TextEditing::previousStop(int index) const {
    const auto stops = caretStops(m_text);
    const auto found = std::lower_bound(stops.begin(), stops.end(), index);
    return found == stops.begin() ? 0 : *std::prev(found);
}

int TextEditing::nextStop(int index) const {
    const auto stops = caretStops(m_text);
    const auto found = std::upper_bound(stops.begin(), stops.end(), index);
    return found == stops.end() ? stops.back() : *found;
}

void TextEditing::moveTo(int index, bool extend) {
    m_caret = index;
    if (!extend) {
        m_anchor = index;
    }
}

void TextEditing::erase(int from, int to) {
    const std::size_t begin = byteOfChar(m_text, from);
    m_text.erase(begin, byteOfChar(m_text, to) - begin);
    m_caret = m_anchor = from;
}

} // namespace runtime
