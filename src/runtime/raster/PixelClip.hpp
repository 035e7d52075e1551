#pragma once

#include <algorithm>

namespace runtime {

/// A rectangle of whole target pixels, such as a dirty region; nothing outside it is written.
struct PixelClip {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelClip&) const = default;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    PixelClip intersected(const PixelClip& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::max(0, std::min(right(), other.right()) - left),
                std::max(0, std::min(bottom(), other.bottom()) - top)};
    }

    /// The smallest clip holding both; an empty one adds nothing.
    PixelClip united(const PixelClip& other) const {
        if (isEmpty()) {
            return other;
        }
        if (other.isEmpty()) {
            return *this;
        }
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    static PixelClip of(int width, int height) { return {0, 0, width, height}; }
};

} // namespace runtime
