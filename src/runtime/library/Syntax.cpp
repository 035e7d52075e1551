/*
 * Reads the text of attributes into numbers, flags, tracks, frame sets and keyed pairs. The larger
 * readers split their text with words() and hand the pieces to integer() and number(), so blanks
 * and number limits are treated alike throughout. Nothing is returned in part: the first piece
 * that cannot be read throws. Functions that return views point into the caller's text, which must
 * stay alive as long as they are used.
 */
#include "runtime/library/Syntax.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "runtime/library/Expression.hpp"

namespace runtime::library::syntax {

namespace {
[[noreturn]] void fail(std::string message) {
    throw std::invalid_argument(std::move(message));
}

// A label ends one frame before the next: with 1:idle 10:run, idle is 1 to 9 and run is 10 to the
// open end. This needs the labels in frame order.
std::optional<FrameSpan> labelSpan(std::string_view name, const std::vector<FrameLabel>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].name == name) {
            const int last = i + 1 < labels.size() ? labels[i + 1].frame - 1 : FrameSpan::END;
            return FrameSpan{labels[i].frame, last};
        }
    }
    return std::nullopt;
}

FrameSpan span(std::string_view word, const std::vector<FrameLabel>& labels) {
    // The first character decides: a word starting with a digit is read as frames and never looked
    // up as a label.
    if (!word.empty() && !std::isdigit(static_cast<unsigned char>(word.front()))) {
        if (const auto found = labelSpan(word, labels)) {
            return *found;
        }
        fail(fmt::format("unknown label '{}'", word));
    }
    const auto dash = word.find('-');
    if (dash == std::string_view::npos) {
        const int frame = integer(word, 1);
        return {frame, frame};
    }
    const int first = integer(word.substr(0, dash), 1);
    const std::string_view rest = word.substr(dash + 1);
    // "20-" has nothing after the dash and stays open. Otherwise the first frame is the least
    // allowed for the last, so "5-3" is refused while "5-5" passes.
    const int last = rest.empty() ? FrameSpan::END : integer(rest, first);
    return {first, last};
}
} // namespace

std::string chain(const std::vector<std::string>& names, const std::string& last) {
    std::string result;
    for (const std::string& name : names) {
        result += name + " > ";
    }
    return result + last;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    for (;;) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string_view::npos) {
            return result;
        }
        // The last word has no blank after it; npos is then cut to the text's length, and the next
        // search ends the loop.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
        result.push_back(text.substr(at, end - at));
        at = end;
    }
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

double number(std::string_view text) {
    const auto value = parseNumber(trimmed(text));
    if (!value) {
        fail(fmt::format("'{}' is not a number", text));
    }
    return *value;
}

int integer(std::string_view text, int least) {
    const double value = number(text);
    // The upper bound keeps END free as the mark of an open span and the value within what the
    // cast can hold.
    if (value != std::floor(value) || value < least || value > FrameSpan::END - 1) {
        fail(fmt::format("'{}' is not a whole number of at least {}", text, least));
    }
    return static_cast<int>(value);
}

bool boolean(std::string_view text) {
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    fail(fmt::format("'{}' is neither true nor false", text));
}

Easing easingNamed(std::string_view name) {
    const auto ease = easingByName(name);
    if (!ease) {
        fail(fmt::format("unknown easing '{}'", name));
    }
    return *ease;
}

Track track(std::string_view text, Easing ease, double cycle, const std::function<void(int)>& mention) {
    // A plain number becomes a single key on frame 1 that is not animated, and mention is not
    // called for it.
    if (text.find(':') == std::string_view::npos) {
        return Track{{TrackKey{1, number(text), ease}}, cycle, false};
    }
    Track result{{}, cycle, true};
    for (const std::string_view word : words(text)) {
        const auto colon = word.find(':');
        if (colon == std::string_view::npos) {
            fail(fmt::format("bad track '{}': '{}' is not frame:value", text, word));
        }
        // Searched from the colon on, so the frame part is never taken for an easing.
        const auto tilde = word.find('~', colon);
        const int frame = integer(word.substr(0, colon), 1);
        // Strictly increasing frames also rule out two keys on one frame.
        if (!result.keys.empty() && frame <= result.keys.back().frame) {
            fail(fmt::format("bad track '{}': frame {} does not come after the previous key", text, frame));
        }
        const Easing keyEase = tilde == std::string_view::npos ? ease : easingNamed(word.substr(tilde + 1));
        // For 12:400~outBack the colon is at 2 and the tilde at 6, giving three characters, 400.
        // Without a tilde the length comes out huge and substr stops at the word's end.
        result.keys.push_back({frame, number(word.substr(colon + 1, tilde - colon - 1)), keyEase});
        mention(frame);
    }
    if (result.keys.empty()) {
        fail("a track has no keys");
    }
    return result;
}

std::vector<Keyed> keyed(std::string_view text) {
    std::vector<Keyed> result;
    for (const std::string_view word : words(text)) {
        const auto colon = word.find(':');
        if (colon == std::string_view::npos) {
            fail(fmt::format("'{}' is not frame:value", word));
        }
        const int frame = integer(word.substr(0, colon), 1);
        if (!result.empty() && frame <= result.back().frame) {
            fail(fmt::format("frame {} does not come after the previous one in '{}'", frame, text));
        }
        // Only the first colon splits, so the text may contain more of them or be empty.
        result.push_back({frame, word.substr(colon + 1)});
    }
    if (result.empty()) {
        fail("no frame:value pairs");
    }
    return result;
}

bool isPerFrame(std::string_view text) {
    const std::string_view inner = trimmed(text);
    // The length check comes first because front() and back() need a text that is not empty.
    return inner.size() >= 2 && inner.front() == '[' && inner.back() == ']';
}

FrameSet frameSet(std::string_view text, const std::vector<FrameLabel>& labels,
                  const std::function<void(int)>& mention) {
    std::vector<FrameSpan> spans;
    for (const std::string_view word : words(text)) {
        spans.push_back(span(word, labels));
        mention(spans.back().first);
        // END is a mark and not a real frame, so an open span mentions only its first frame.
        if (spans.back().last != FrameSpan::END) {
            mention(spans.back().last);
        }
    }
    if (spans.empty()) {
        fail("'on' names no frames");
    }
    return FrameSet::only(std::move(spans));
}

} // namespace runtime::library::syntax
