#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/Screen.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/paint/BaseLayer.hpp"
#include "runtime/paint/CoverLayer.hpp"
#include "runtime/raster/DrawingCache.hpp"
#include "runtime/raster/Image.hpp"
#include "runtime/raster/PixelClip.hpp"
#include "runtime/raster/PixelView.hpp"

namespace runtime {

class Stage;

/// Paints the display list on the CPU: each drawing rasterised once at its scale and then only composited, and only
/// the regions that changed since the last frame. Objects with filters, a mask or `flatten` are painted into a
/// picture of their own first, which is kept until their insides change; so is the bottom of the list while it holds
/// still (`BaseLayer`), so that what changes over a backdrop and the fades on it repaints only what lies above, and a
/// run of items that holds still over what moves (`CoverLayer`), so that a dimmer and a panel over a moving scene are
/// composited in one pass.
class Painter final {
public:
    /// Two full screens of drawings at 1920 x 1080 with room to spare: the one shown and the next, warmed ahead. More
    /// only keeps drawings of screens long gone, in a game that must stay within 250 MB: at 128 MiB the days played
    /// twice over ended near 240 MiB resident, at 112 MiB near 210 MiB, for 3% more drawings rasterised again.
    static constexpr std::size_t DEFAULT_CACHE_BYTES = std::size_t{112} << 20;
    static constexpr std::int64_t CACHE_CANVAS_PIXELS = 1920 * 1080;
    /// The scale at which that canvas shows a design 768 points high.
    static constexpr double CACHE_SCALE = 1080.0 / 768;

    /// `cacheBytes` bounds the drawings kept for a canvas of up to 1920 x 1080 at up to CACHE_SCALE; a larger canvas
    /// gets as many more as it has pixels, and a larger scale as many more as its square, since the same screens take
    /// that much more.
    explicit Painter(std::size_t cacheBytes = DEFAULT_CACHE_BYTES);

    /// Paints into the canvas what changed since the last call (everything when it is blank or `everything`); returns
    /// the rectangles it painted, none when nothing changed.
    std::vector<platform::PixelRect> paint(const Stage& stage, const platform::Canvas& canvas, bool everything = false);

    /// A picture of an object and its children, placed by `toImage` (the object's coordinates to the image's pixels).
    Image render(const DisplayObject& object, const Matrix& toImage, int width, int height);

    DrawingCache& cache() { return m_cache; }
    /// Painted behind everything.
    void setBackground(std::uint32_t argb) { m_background = argb; }

    struct Counters {
        std::uint64_t frames = 0;
        std::uint64_t pixelsPainted = 0;
        std::uint64_t groupsRendered = 0;
        /// Times the still bottom of the display list was painted into its own picture.
        std::uint64_t basesPainted = 0;
        /// Times a still run of items over what moves was painted into its own picture.
        std::uint64_t coversPainted = 0;
    };
    const Counters& counters() const { return m_counters; }

private:
    /// What the drawing cache may hold for a canvas of that size at that scale.
    std::size_t cacheBound(platform::Size canvas, double scale) const;

    /// One thing to composite: what a leaf or a composited group draws, placed on the target.
    struct Item {
        std::uint64_t serial = 0;
        std::shared_ptr<const Image> image;
        Matrix toTarget;
        ColorTransform color;
        PixelClip bounds;
        /// The image's, when the cache worked it out; lives as long as `image`.
        const InkBands* ink = nullptr;
        /// Tells whether it looks different from the last frame.
        std::uint64_t look = 0;
    };
    struct Group {
        std::uint64_t look = 0;
        std::shared_ptr<const Image> image;
        Point offset;
    };
    struct Walk;

    void collect(const DisplayObject& object, const Matrix& toTarget, const ColorTransform& color, Walk& walk);
    void collectChildren(const DisplayObject& object, const Matrix& toTarget, const ColorTransform& color, Walk& walk);
    void collectGroup(const DisplayObject& object, const Matrix& toTarget, const ColorTransform& color, Walk& walk);
    void addLeaf(const DisplayObject& object, const Matrix& toTarget, const ColorTransform& color, Walk& walk);
    static std::vector<Item> shiftedBy(const std::vector<Item>& items, int dx, int dy);
    static void composite(const PixelView& target, std::span<const Item> items, const PixelClip& clip);
    /// An image recoloured, kept while its object is repainted in the same colours.
    struct Recoloured {
        std::shared_ptr<const Image> source;
        ColorTransform color;
        std::shared_ptr<const Image> image;
    };
    /// Recolours its image once, so that the strips it is painted in need not each do it, and keeps what it made
    /// for the next frame.
    void applyColors(Item& item);
    /// Placed so that it could hide all of the region: unturned, at whole pixels, unfaded, covering it.
    static bool mayHide(const Item& item, const PixelClip& region);
    /// It alone shows in all of the strip, which it may hide: it is opaque there.
    static bool hides(const Item& item, const PixelClip& strip);
    /// The background and `items` in the region, skipping what an opaque item hides.
    void paintRegion(const PixelView& target, std::span<const Item> items, const PixelClip& region) const;
    /// `items` to paint, their still bottom replaced by the base layer's picture where it stands for them.
    /// `still` says which items did not change since the last frame, and is kept in step.
    std::vector<Item> overBase(const std::vector<Item>& items, std::span<const std::uint64_t> looks, std::size_t stable,
                               platform::Size size, std::vector<char>& still);
    /// `items` to paint, a still run of them replaced by the cover layer's picture where it stands for them; a new
    /// picture only when `mayPaint`.
    std::vector<Item> underCover(std::vector<Item> items, std::span<const char> still,
                                 std::span<const PixelClip> regions, const PixelClip& canvas, bool mayPaint);

    DrawingCache m_cache;
    std::size_t m_cacheBytes;
    BaseLayer m_base;
    CoverLayer m_cover;
    std::unordered_map<std::uint64_t, Item> m_painted;
    std::unordered_map<std::uint64_t, Group> m_groups;
    /// Recoloured on the last frame, and on this one so far.
    std::unordered_map<std::uint64_t, Recoloured> m_recoloured;
    std::unordered_map<std::uint64_t, Recoloured> m_recolouredNow;
    std::uint64_t m_changes = ~std::uint64_t{0};
    platform::Size m_canvasSize;
    std::uint32_t m_background = 0xFF000000;
    Counters m_counters;
};

} // namespace runtime
