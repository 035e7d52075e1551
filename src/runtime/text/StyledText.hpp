#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/TextStyle.hpp"

namespace runtime {

/// What markup sets on a stretch of text; what it leaves unset comes from the field's TextStyle.
struct RunStyle {
    std::optional<unsigned> color;
    std::optional<double> size;
    std::optional<std::string> font;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const RunStyle&) const = default;
};

/// Bytes [begin, end) of the text.
struct TextRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    RunStyle style;

    bool operator==(const TextRun&) const = default;
};

/// The alignment of the paragraphs that start at or after `begin`, until the next change. None: the field's own.
struct AlignChange {
    std::size_t begin = 0;
    std::optional<TextAlign> align;

    bool operator==(const AlignChange&) const = default;
};

/// Visible text in UTF-8, '\n' between lines, with the runs that markup styled.
struct StyledText {
    std::string text;
    std::vector<TextRun> runs;
    std::vector<AlignChange> aligns;
};

} // namespace runtime
