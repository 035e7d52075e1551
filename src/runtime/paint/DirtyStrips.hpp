#pragma once

#include <vector>

#include "runtime/raster/PixelClip.hpp"

namespace runtime {

/// What must be repainted, kept per strip of `rows` canvas rows as stretches of columns that do not overlap, each with
/// the rows of its strip that changed. Tighter than one box around regions that overlap: a line of characters that
/// touch one another no longer repaints the sky above the shortest, nor the backdrop between their heads.
class DirtyStrips final {
public:
    /// Beyond this many stretches in one strip, one that holds them all is cheaper to paint.
    static constexpr int MOST_STRETCHES = 12;

    DirtyStrips(int rows, const PixelClip& canvas);

    /// Clipped to the canvas.
    void add(const PixelClip& region);
    /// Each inside one strip, top to bottom, left to right; none overlap.
    std::vector<PixelClip> regions() const;
    /// The same, with those of successive strips that have the same columns and meet joined: what was repainted.
    std::vector<PixelClip> joined() const;

private:
    void addToStrip(int strip, const PixelClip& part);

    int m_rows;
    PixelClip m_canvas;
    std::vector<std::vector<PixelClip>> m_strips;
};

} // namespace runtime
