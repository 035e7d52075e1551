#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "runtime/raster/Image.hpp"
#include "runtime/raster/InkBands.hpp"
#include "runtime/raster/PixelClip.hpp"

namespace runtime {

/// A run of items that holds still over something that moves (a dimmer and a panel over a scene that goes on),
/// painted once into a transparent picture of their bounds: a repaint under it then composites that picture once,
/// rather than every item of the run again. Over is associative, so the picture shows what the items would, but for
/// a level of rounding where two translucent items of the run overlap.
///
/// The painter says each frame which items did not change and how much of each is repainted; this picks the run whose
/// repaints cost the most and folds it once it has held still two frames in a row, if those repaints would pay for
/// painting the picture within a few frames.
class CoverLayer final {
public:
    /// One item alone gains nothing from being folded.
    static constexpr std::size_t MIN_ITEMS = 2;
    /// Frames of repaints that must pay for painting the picture: a run over a small change is not worth a picture
    /// of a whole screen.
    static constexpr double PAYBACK_FRAMES = 4;

    /// What the painter knows of an item for the choice.
    struct Part {
        std::uint64_t serial = 0;
        std::uint64_t look = 0;
        PixelClip bounds;
        /// It did not change since the last frame and may be folded.
        bool still = false;
        /// How many of its pixels are repainted this frame.
        double repainted = 0;
    };

    struct Plan {
        /// The first item the picture stands for, and how many; none when it is not to be used.
        std::size_t first = 0;
        std::size_t count = 0;
        /// The picture must be painted anew from those items, into `picture` placed at `bounds`, then `painted`.
        bool repaint = false;
    };

    /// `canvas` is the target's whole area, which bounds the picture. Without `mayPaint`, a run ready to be folded
    /// waits for the next frame, as when the frame already paints another picture.
    Plan plan(std::span<const Part> parts, const PixelClip& canvas, bool mayPaint = true);
    /// Where the run is painted, transparent, its top left at `bounds`' when the plan says so.
    Image& picture() { return *m_picture; }
    std::shared_ptr<const Image> image() const { return m_picture; }
    /// Where the picture lies on the target.
    const PixelClip& bounds() const { return m_bounds; }
    /// Works out the picture's ink, once it has been painted.
    void painted();
    const InkBands& ink() const { return m_ink; }
    void clear();

private:
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        std::uint64_t key = 0;
        PixelClip bounds;
        /// Pixels composited to paint its picture, and to repaint its items this frame.
        double cost = 0;
        double repainted = 0;
    };
    /// The still run of at least MIN_ITEMS items whose repaints cost the most.
    static Run costliest(std::span<const Part> parts, const PixelClip& canvas);
    /// Where the folded run is this frame, unchanged; none when it is gone.
    Run folded(std::span<const Part> parts, const PixelClip& canvas) const;
    static Run measured(std::span<const Part> parts, std::size_t first, std::size_t count, const PixelClip& canvas);

    std::shared_ptr<Image> m_picture;
    InkBands m_ink;
    PixelClip m_bounds;
    std::uint64_t m_serial = 0;
    std::size_t m_count = 0;
    std::uint64_t m_key = 0;
    /// The costliest run of the last frame, folded if it is again the costliest.
    std::uint64_t m_candidate = 0;
};

} // namespace runtime
