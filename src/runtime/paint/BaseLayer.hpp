#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Screen.hpp"
#include "runtime/raster/Image.hpp"
#include "runtime/raster/InkBands.hpp"

namespace runtime {

/// The bottom of the display list while it holds still, painted once into a picture the canvas's size: a repaint
/// over it then copies that picture rather than painting again a backdrop, what fades over it and what lies still in
/// front of it. The painter says each frame how the bottom items look; this decides how many of them are folded.
class BaseLayer final {
public:
    /// Fewer items than this gain nothing from being folded: one opaque backdrop is copied as fast as the picture.
    static constexpr std::size_t MIN_ITEMS = 2;
    /// Frames the bottom items must hold still before they are folded, so that a short pause in what moves does not
    /// cost a whole picture.
    static constexpr int HOLD = 2;

    struct Plan {
        /// How many bottom items the picture stands for; none when it is not to be used.
        std::size_t count = 0;
        /// The picture must be painted anew from those items, then `painted` called.
        bool repaint = false;
    };

    /// `looks[i]` tells how the first i + 1 items look, all but their order inside them left out; the first `stable`
    /// of them did not change since the last frame.
    Plan plan(std::span<const std::uint64_t> looks, std::size_t stable, platform::Size size);
    /// Where the items are painted when the plan says so; black and transparent until then.
    Image& picture() { return *m_picture; }
    /// The picture as an item's image; valid until the next `plan`.
    std::shared_ptr<const Image> image() const { return m_picture; }
    /// Works out the picture's ink, once it has been painted.
    void painted();
    const InkBands& ink() const { return m_ink; }
    void clear();

private:
    std::shared_ptr<Image> m_picture;
    InkBands m_ink;
    platform::Size m_size;
    std::size_t m_count = 0;
    std::uint64_t m_look = 0;
    /// The fewest bottom items that held still over the last `m_held` frames.
    std::size_t m_candidate = 0;
    int m_held = 0;
};

} // namespace runtime
