#pragma once

#include <climits>
#include <utility>
#include <vector>

namespace runtime::library {

/// Frames first to last, both included. `last` is END for a span that runs to the clip's last frame.
struct FrameSpan {
    static constexpr int END = INT_MAX;

    int first = 1;
    int last = END;

    bool operator==(const FrameSpan&) const = default;
    bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// The frames on which a child is present: every frame unless spans are given.
struct FrameSet {
    bool everywhere = true;
    std::vector<FrameSpan> spans;

    bool operator==(const FrameSet&) const = default;

    static FrameSet only(std::vector<FrameSpan> spans) { return FrameSet{false, std::move(spans)}; }

    bool contains(int frame) const {
        if (everywhere) {
            return true;
        }
        for (const FrameSpan& span : spans) {
            if (span.contains(frame)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace runtime::library
