/*
 * Cuts each added region along fixed strips of the canvas and merges, within a strip, the pieces
 * that share columns. Stretches of one strip therefore never overlap, and neither do the regions
 * read back. Reading changes nothing, so more can be added afterwards.
 */
#include "runtime/paint/DirtyStrips.hpp"

#include <algorithm>

namespace runtime {
namespace {

PixelClip unite(const PixelClip& a, const PixelClip& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

// Right edges are exclusive: columns 0 to 10 and 10 to 20 only touch, and stay apart.
bool columnsMeet(const PixelClip& a, const PixelClip& b) {
    return a.x < b.right() && b.x < a.right();
}

} // namespace

// Rounded up, so 130 rows in strips of 64 make three, the last of 2 rows. At least one row per
// strip keeps the divisions valid.
DirtyStrips::DirtyStrips(int rows, const PixelClip& canvas)
    : m_rows(std::max(rows, 1)),
      m_canvas(canvas),
      m_strips(static_cast<std::size_t>(std::max(0, (canvas.height + m_rows - 1) / m_rows))) {}

void DirtyStrips::add(const PixelClip& region) {
    const PixelClip clipped = region.intersected(m_canvas);
    if (clipped.isEmpty()) {
        return;
    }
    // The last row is bottom - 1: a region of rows 0 to 64 stays in the first strip.
    for (int strip = (clipped.y - m_canvas.y) / m_rows; strip <= (clipped.bottom() - 1 - m_canvas.y) / m_rows;
         ++strip) {
        const int top = m_canvas.y + strip * m_rows;
        addToStrip(strip, clipped.intersected({m_canvas.x, top, m_canvas.width, m_rows}));
    }
}

// With 0 to 10 and 20 to 30 held, adding 8 to 22 grows to 0 to 22, then to 0 to 30.
void DirtyStrips::addToStrip(int strip, const PixelClip& part) {
    auto& stretches = m_strips[static_cast<std::size_t>(strip)];
    PixelClip grown = part;
    // Whatever it meets is taken into it, which may make it meet more.
    for (bool met = true; met;) {
        met = false;
        for (auto it = stretches.begin(); it != stretches.end(); ++it) {
            if (columnsMeet(*it, grown)) {
                grown = unite(*it, grown);
                // Erasing invalidates the iterator, so the scan starts over.
                stretches.erase(it);
                met = true;
                break;
            }
        }
    }
    stretches.push_back(grown);
    if (stretches.size() > static_cast<std::size_t>(MOST_STRETCHES)) {
        PixelClip all = stretches.front();
        for (const auto& each : stretches) {
            all = unite(all, each);
        }
        stretches = {all};
    }
}

std::vector<PixelClip> DirtyStrips::regions() const {
    std::vector<PixelClip> out;
    // Sorts a copy, leaving the strip as it was.
    for (auto stretches : m_strips) {
        std::sort(stretches.begin(), stretches.end(), [](const PixelClip& a, const PixelClip& b) { return a.x < b.x; });
        out.insert(out.end(), stretches.begin(), stretches.end());
    }
    return out;
}

std::vector<PixelClip> DirtyStrips::joined() const {
    std::vector<PixelClip> out;
    for (const PixelClip& region : regions()) {
        // Strips come top to bottom, so a box grown by one strip can be met by the next; rows
        // missing between them keep two apart.
        const auto above = std::find_if(out.begin(), out.end(), [&](const PixelClip& o) {
            return o.x == region.x && o.width == region.width && o.bottom() == region.y;
        });
        if (above != out.end()) {
            above->height += region.height;
        } else {
            out.push_back(region);
        }
    }
    return out;
}

} // namespace runtime
