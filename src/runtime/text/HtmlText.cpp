/*
 * Turns marked-up text into plain UTF-8 text plus style runs and alignment changes, in one pass.
 * At each '<' or '&' the reader tries a tag or an entity, and whatever is refused is copied as
 * ordinary characters. Open elements sit on a stack, and the current style is folded anew from
 * that stack whenever it changes. All visible characters go through one append step, which also
 * starts a paragraph that a closed one has left pending.
 */
#include "runtime/text/HtmlText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "runtime/text/HtmlTag.hpp"
#include "runtime/text/Utf8.hpp"

namespace runtime {
namespace {

// Longer than any entity we know, so a stray '&' does not make us scan the whole text.
constexpr std::size_t longestEntity = 10;
constexpr unsigned maxCodePoint = 0x10FFFF;

std::optional<unsigned> parseColor(std::string_view text) {
    constexpr std::size_t digits = 6;
    constexpr int hex = 16;
    if (text.size() != digits + 1 || text.front() != '#') {
        return std::nullopt;
    }
    unsigned value = 0;
    // from_chars stops at the first character that is no hex digit, so the end must be checked
    // too: "#12345G" would otherwise pass as five digits.
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, hex);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// With a current size of 20, "+4" gives 24, "-4" gives 16 and "4" gives 4, while "-20" comes to
// zero and is refused. The sign is taken off by hand because from_chars does not accept a leading
// '+'.
std::optional<double> parseSize(std::string_view text, double current) {
    const bool relative = !text.empty() && (text.front() == '+' || text.front() == '-');
    const bool negative = !text.empty() && text.front() == '-';
    if (relative) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    const double size = relative ? current + (negative ? -value : value) : value;
    return size > 0 ? std::optional(size) : std::nullopt;
}

std::optional<TextAlign> parseAlign(std::string_view text) {
    static const std::map<std::string, TextAlign, std::less<>> aligns{{"left", TextAlign::Left},
                                                                      {"center", TextAlign::Center},
                                                                      {"right", TextAlign::Right},
                                                                      {"justify", TextAlign::Justify}};
    const auto found = aligns.find(lowered(text));
    return found == aligns.end() ? std::nullopt : std::optional(found->second);
}

// Takes the name without '&' and ';'. Named entities are matched with their case, so "AMP" is
// refused; "#65" and "#x41" both give 65. Zero, surrogates and values past the last code point are
// refused.
std::optional<unsigned> parseEntity(std::string_view name) {
    static const std::map<std::string, unsigned, std::less<>> named{{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                                    {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    if (const auto found = named.find(name); found != named.end()) {
        return found->second;
    }
    if (name.size() < 2 || name.front() != '#') {
        return std::nullopt;
    }
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value == 0 ||
        value > maxCodePoint || surrogate) {
        return std::nullopt;
    }
    return value;
}

/// One open element and what it sets itself.
struct Element {
    // Lowered, since it comes from the tag reader; closing tags are matched against it.
    std::string name;
    RunStyle style;
    std::optional<TextAlign> align;
};

// Used for one read only, as read() moves the result out.
class HtmlReader final {
public:
    HtmlReader(std::string_view html, double baseSize) : m_in(html), m_baseSize(baseSize) {}

    StyledText read() {
        while (m_at < m_in.size()) {
            if (!(m_in[m_at] == '<' && readTag()) && !(m_in[m_at] == '&' && readEntity())) {
                // The search starts one past the cursor, so a refused '<' or '&' is itself copied
                // and the loop always advances. "a < b" is appended as "a " and then "< b".
                const std::size_t next = std::min(m_in.find_first_of("<&", m_at + 1), m_in.size());
                append(m_in.substr(m_at, next - m_at));
                m_at = next;
            }
        }
        return std::move(m_out);
    }

private:
    bool readTag() {
        const std::size_t end = m_in.find('>', m_at);
        const std::size_t nextOpen = m_in.find('<', m_at + 1);
        // Another '<' before the '>' means this one opens nothing: in "<<b>" the first is shown
        // and the second starts the tag. With no further '<', npos is larger than any end.
        if (end == std::string_view::npos || nextOpen < end) {
            return false;
        }
        auto tag = readHtmlTag(m_in.substr(m_at + 1, end - m_at - 1));
        // open() and close() must refuse before they change any state, because a refused tag is
        // then shown as text in the style that was current.
        if (!tag || !(tag->closing ? close(*tag) : open(*tag))) {
            return false;
        }
        m_at = end + 1;
        return true;
    }

    bool readEntity() {
        const std::size_t end = m_in.find(';', m_at);
        // The distance counts from the '&', so at most nine characters fit between it and the ';'.
        // "&#x10FFFF;" has eight.
        if (end == std::string_view::npos || end - m_at > longestEntity) {
            return false;
        }
        const auto codePoint = parseEntity(m_in.substr(m_at + 1, end - m_at - 1));
        if (!codePoint) {
            return false;
        }
        // The character goes straight to the output and is not read again, so "&lt;b&gt;" shows as
        // <b> and opens nothing.
        append(utf8FromCodePoint(*codePoint));
        m_at = end + 1;
        return true;
    }

    bool open(const HtmlTag& tag) {
        if (tag.name == "br") {
            if (!tag.attributes.empty()) {
                return false;
            }
            append("\n");
            return true;
        }
        if (tag.selfClosing) {
            return false;
        }
        // Built before the element is pushed, so a relative size adds to the style around the tag.
        auto element = elementFor(tag);
        if (!element) {
            return false;
        }
        if (tag.name == "p") {
            // The alignment is passed in because the element is not on the stack yet, where
            // currentAlign() would look.
            startParagraph(element->align);
        }
        m_open.push_back(std::move(*element));
        restyle();
        return true;
    }

    std::optional<Element> elementFor(const HtmlTag& tag) const {
        Element element{tag.name, {}, std::nullopt};
        // One attribute that cannot be read refuses the whole tag. As b, i and u accept none, <b
        // size="4"> is shown as written.
        for (const auto& [key, value] : tag.attributes) {
            if (!applyAttribute(element, key, value)) {
                return std::nullopt;
            }
        }
        if (tag.name == "b") {
            element.style.bold = true;
        } else if (tag.name == "i") {
            element.style.italic = true;
        } else if (tag.name == "u") {
            element.style.underline = true;
        } else if (tag.name != "font" && tag.name != "p") {
            return std::nullopt;
        }
        return element;
    }

    bool applyAttribute(Element& element, const std::string& key, const std::string& value) const {
        if (element.name == "p" && key == "align") {
            element.align = parseAlign(value);
            return element.align.has_value();
        }
        if (element.name != "font") {
            return false;
        }
        if (key == "color") {
            element.style.color = parseColor(value);
            return element.style.color.has_value();
        }
        if (key == "size") {
            // Stored as an absolute size: inside a size of 10, "+2" keeps 12 even if the outer
            // element is closed first.
            element.style.size = parseSize(value, m_style.size.value_or(m_baseSize));
            return element.style.size.has_value();
        }
        if (key == "face" && !value.empty()) {
            element.style.font = value;
            return true;
        }
        return false;
    }

    bool close(const HtmlTag& tag) {
        if (!tag.attributes.empty()) {
            return false;
        }
        // Searches from the innermost element outwards and removes only the match, so in
        // "<b><i>x</b>y" the y stays italic.
        const auto found = std::find_if(m_open.rbegin(), m_open.rend(),
                                        [&](const Element& element) { return element.name == tag.name; });
        if (found == m_open.rend()) {
            return false;
        }
        // base() of a reverse iterator points one element further on, so stepping once first makes
        // it point at the match.
        m_open.erase(std::next(found).base());
        restyle();
        if (tag.name == "p") {
            // Only noted here: the break is written when more text comes, so a closing </p> at the
            // end adds no empty line.
            m_paragraphEnded = true;
        }
        return true;
    }

    /// Folds what each open element sets, so that closing one out of order keeps the others.
    void restyle() {
        m_style = RunStyle{};
        for (const Element& element : m_open) {
            const RunStyle& own = element.style;
            // Elements run from outermost to innermost, so the innermost value wins; the flags
            // below only add up.
            m_style.color = own.color ? own.color : m_style.color;
            m_style.size = own.size ? own.size : m_style.size;
            m_style.font = own.font ? own.font : m_style.font;
            m_style.bold |= own.bold;
            m_style.italic |= own.italic;
            m_style.underline |= own.underline;
        }
    }

    std::optional<TextAlign> currentAlign() const {
        const auto found =
            std::find_if(m_open.rbegin(), m_open.rend(), [](const Element& element) { return element.name == "p"; });
        // The innermost paragraph decides, even when it sets no alignment and an outer one does.
        return found == m_open.rend() ? std::nullopt : found->align;
    }

    void startParagraph(std::optional<TextAlign> align) {
        // Adds a break only if the text is not already at the start of a line, so
        // "<p>a</p><p>b</p>" becomes "a\nb" with changes at bytes 0 and 2. Changes may share a
        // byte, and the later entry then counts.
        if (!m_out.text.empty() && m_out.text.back() != '\n') {
            m_out.text += '\n';
        }
        m_paragraphEnded = false;
        m_out.aligns.push_back({m_out.text.size(), align});
    }

    void append(std::string_view text) {
        if (m_paragraphEnded) {
            startParagraph(currentAlign());
        }
        // Read after startParagraph(), which may have added a line break that must stay outside
        // the run.
        const std::size_t begin = m_out.text.size();
        m_out.text += text;
        // Unstyled text gets no run, so a gap between runs means the field's own style.
        if (m_style == RunStyle{}) {
            return;
        }
        // Text arrives in pieces, and joining them keeps "<b>a&amp;b</b>" one run over bytes 0 to
        // 3. Runs stay in order and never overlap.
        if (!m_out.runs.empty() && m_out.runs.back().end == begin && m_out.runs.back().style == m_style) {
            m_out.runs.back().end = m_out.text.size();
        } else {
            m_out.runs.push_back({begin, m_out.text.size(), m_style});
        }
    }

    std::string_view m_in;
    double m_baseSize;
    std::size_t m_at = 0;
    std::vector<Element> m_open;
    RunStyle m_style;
    bool m_paragraphEnded = false;
    StyledText m_out;
};

} // namespace

StyledText parseHtmlText(std::string_view html, double baseSize) {
    return HtmlReader(html, baseSize).read();
}

} // namespace runtime
