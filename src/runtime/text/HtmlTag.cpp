/*
 * Parses the inside of one tag in a single pass from left to right. A cursor moves over the body,
 * and each helper takes what it matches and leaves the cursor just after it. The first thing that
 * does not fit refuses the whole tag, so a caller gets a complete tag or none. Names and keys are
 * lowered as they are read, while values keep their case.
 */
#include "runtime/text/HtmlTag.hpp"

#include <algorithm>
#include <cctype>

namespace runtime {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isNameChar(char c) {
    // The cast matters because std::isalnum is undefined for negative values, which bytes of UTF-8
    // text can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

class TagReader final {
public:
    explicit TagReader(std::string_view body) : m_body(body) {}

    std::optional<HtmlTag> read() {
        HtmlTag tag;
        tag.closing = accept('/');
        tag.name = lowered(name());
        // No space is skipped before the name, so " b" has an empty name and is refused, as is
        // "1b"; "h1" passes.
        if (tag.name.empty() || !std::isalpha(static_cast<unsigned char>(tag.name.front()))) {
            return std::nullopt;
        }
        while (true) {
            // An attribute needs space before it: a="1"b="2" is refused at the b. Trailing space
            // alone is fine.
            const bool spaced = skipSpaces();
            if (m_at == m_body.size()) {
                return tag;
            }
            // A slash here must end the tag, save for spaces: "br/" and "br /" pass, "/b/" does
            // not.
            if (accept('/')) {
                tag.selfClosing = true;
                skipSpaces();
                return m_at == m_body.size() && !tag.closing ? std::optional(tag) : std::nullopt;
            }
            auto attribute = spaced ? readAttribute() : std::nullopt;
            // Keys are already lowered, so COLOR and color count as duplicates.
            if (!attribute || tag.attributes.contains(attribute->first)) {
                return std::nullopt;
            }
            tag.attributes.insert(std::move(*attribute));
        }
    }

private:
    bool accept(char c) {
        if (m_at < m_body.size() && m_body[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool skipSpaces() {
        const std::size_t from = m_at;
        while (m_at < m_body.size() && isSpace(m_body[m_at])) {
            ++m_at;
        }
        return m_at > from;
    }
    std::string_view name() {
        const std::size_t from = m_at;
        while (m_at < m_body.size() && isNameChar(m_body[m_at])) {
            ++m_at;
        }
        return m_body.substr(from, m_at - from);
    }
    std::optional<std::pair<std::string, std::string>> readAttribute() {
        std::string key = lowered(name());
        skipSpaces();
        if (key.empty() || !accept('=')) {
            return std::nullopt;
        }
        skipSpaces();
        auto value = readValue();
        if (!value) {
            return std::nullopt;
        }
        return std::pair{std::move(key), std::move(*value)};
    }
    std::optional<std::string> readValue() {
        if (m_at < m_body.size() && (m_body[m_at] == '"' || m_body[m_at] == '\'')) {
            const char quote = m_body[m_at++];
            const std::size_t end = m_body.find(quote, m_at);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            std::string value(m_body.substr(m_at, end - m_at));
            m_at = end + 1;
            return value;
        }
        // A bare value stops at a slash, so size=4/ reads as 4 in a self-closing tag. It cannot be
        // empty, though a quoted one can.
        const std::size_t from = m_at;
        while (m_at < m_body.size() && !isSpace(m_body[m_at]) && m_body[m_at] != '/' && m_body[m_at] != '"' &&
               m_body[m_at] != '\'') {
            ++m_at;
        }
        return m_at > from ? std::optional(std::string(m_body.substr(from, m_at - from))) : std::nullopt;
    }

    std::string_view m_body;
    std::size_t m_at = 0;
};

} // namespace

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::optional<HtmlTag> readHtmlTag(std::string_view body) {
    return TagReader(body).read();
}

} // namespace runtime
