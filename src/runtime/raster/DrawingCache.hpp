#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/raster/DrawingWarmer.hpp"
#include "runtime/raster/RasterDrawing.hpp"

namespace runtime {

class SvgSheet;

/// Rasterised drawings, kept within a memory bound, least recently used first out.
///
/// Scales are rounded up to steps of a quarter octave (base × 2^(k/4), about 19% apart), so a zoom rasterises at
/// most once a step and the compositor shrinks the bitmap by the remaining factor; a sheet's drawing up to 6% above a
/// step is enlarged from it instead. The base is the screen's scale, so
/// that whatever is shown at its natural size is rasterised exactly and copied at whole pixels.
///
/// Given frames (`nextFrame`), a drawing whose step moved since the last frame is in the middle of a zoom: it is
/// shown from a kept bitmap up to an octave larger rather than rasterised again; one that grows is rasterised up to an
/// octave ahead, no larger than its natural size, and shown from that a step enlarged as it overshoots, so that a
/// pop-in costs one or two rasterisations on its way rather than one a step. Once it holds still for a frame it is
/// rasterised at its own step again.
///
/// A sheet's drawing shown upright that holds still at a scale between steps is also rasterised at that very scale,
/// on the warming thread, and shown from that bitmap once it is done: it is then copied at whole pixels rather than
/// shrunk on every frame it is repainted.
class DrawingCache final {
public:
    struct Entry {
        std::shared_ptr<const RasterDrawing> drawing;
        /// The scale it was rasterised at: composite with a further scale of wanted / this.
        double scale = 1;
    };
    struct Counters {
        std::uint64_t hits = 0;
        std::uint64_t misses = 0;
        std::uint64_t evictions = 0;
        /// Rasterised ahead, on the warming thread.
        std::uint64_t warmed = 0;
        /// Misses of a moving drawing shown from a larger step already kept.
        std::uint64_t standIns = 0;
        std::size_t bytes = 0;
        std::size_t entries = 0;
        /// Warms turned down for want of room: what the frame shows and what is warming filled the bound.
        std::uint64_t refused = 0;
    };
    /// Draws a source at a scale, for what is not a sheet's drawing (shapes, text, filtered objects).
    using Rasterise = std::function<RasterDrawing(double scale)>;

    explicit DrawingCache(std::size_t byteBound, double baseScale = 1);

    /// The drawing at the step for `scale`, rasterised on a miss; empty, and not kept, for a scale that is not
    /// positive.
    Entry drawing(const SvgSheet& sheet, std::string_view id, double scale, std::optional<std::uint32_t> color = {});
    /// The same, or the drawing at exactly `scale` once it has been rasterised so (see above); the sheet is kept
    /// alive while that is under way.
    Entry drawing(const std::shared_ptr<const SvgSheet>& sheet, std::string_view id, double scale,
                  std::optional<std::uint32_t> color = {});
    /// Whether the drawings asked for next are shown unturned, which the painter says before each: only those gain
    /// from a bitmap at their exact scale.
    void showUpright(bool upright) { m_upright = upright; }
    /// Starts rasterising the drawing at the step for `scale` on the warming thread, unless it is kept or under way,
    /// and says when it is done. A later `drawing` takes the result in, waiting for it if it is not done yet; finished
    /// results are taken in at the next `drawing`, `get` or `warm`. What is under way counts against the bound, by
    /// the size of its bounds, so the least recently used drawings make room for it. One that does not fit beside what
    /// is already under way, like a scale that is not positive, warms nothing and is done at once: it is drawn when
    /// first shown.
    DrawingWarmer::Result warm(std::shared_ptr<const SvgSheet> sheet, std::string_view id, double scale,
                               std::optional<std::uint32_t> color = {});
    /// The same for anything else (see `get`), drawn by `rasterise` on the warming thread from data of its own;
    /// `bounds` are its extent at scale 1, for the bytes to set aside.
    DrawingWarmer::Result warm(std::uint64_t source, std::string_view id, double scale, const Rect& bounds,
                               Rasterise rasterise);
    /// Keeps the drawing at the step for `scale` from being evicted, once kept, for as long as what this returns is
    /// held: a screen warmed ahead stays warm however much is drawn before it shows. Held past the cache, it does
    /// nothing.
    std::shared_ptr<const void> pin(std::uint64_t source, std::string_view id, double scale,
                                    std::optional<std::uint32_t> color = {});
    /// The same for a sheet's drawing, at the step that `drawing` takes for it.
    std::shared_ptr<const void> pin(const SvgSheet& sheet, std::string_view id, double scale,
                                    std::optional<std::uint32_t> color = {});
    /// Warmed drawings not yet taken in, and the bytes set aside for them.
    std::size_t warming() const { return m_warming.size(); }
    std::size_t warmingBytes() const { return m_warmingBytes; }

    /// Anything else, told apart by `source` (unique among the callers, e.g. an object's serial) and `id`.
    Entry get(std::uint64_t source, std::string_view id, std::optional<std::uint32_t> color, double scale,
              const Rasterise& rasterise);

    /// Closes a frame: the steps asked for until now tell which drawings move in the next one.
    void nextFrame();

    /// Moves the steps onto a new base, such as the screen's scale once it is known; empties the cache if it changed.
    void setBaseScale(double baseScale);
    double baseScale() const { return m_baseScale; }
    /// Set since the cache was made, as a painter does on every frame.
    bool baseScaleKnown() const { return m_baseScaleKnown; }

    /// The step scale at or above `scale`.
    double stepScale(double scale) const;

    const Counters& counters() const { return m_counters; }
    /// How many frames have begun: what the last one asked for is kept until the next begins.
    std::uint64_t frame() const { return m_frame; }
    std::size_t byteBound() const { return m_byteBound; }
    /// A new bound, kept to at once as far as this frame allows.
    void setByteBound(std::size_t bytes);
    void clear();
    /// Drops what was drawn from `source`, kept or warming, as when its sheet is gone and no key of it can come again.
    void forget(std::uint64_t source);

private:
    struct Key {
        std::uint64_t source;
        std::string id;
        std::uint64_t color; // 0 for the sheet's own, else 1 << 32 | 0xRRGGBB
        int step;
        /// The bits of the exact scale it is rasterised at, or 0 for the step's.
        std::uint64_t exact = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Kept {
        Entry entry;
        /// The frame it was last asked for in.
        std::uint64_t frame = 0;
    };
    using Order = std::list<std::pair<Key, Kept>>;

    static Key keyOf(std::uint64_t source, std::string_view id, std::optional<std::uint32_t> color, int step);
    int step(double scale) const;
    /// The step a sheet's drawing is drawn from: the one at or below, if it is a little below.
    int sheetStep(double scale) const;
    Entry get(Key key, double scale, const Rasterise& rasterise);
    std::shared_ptr<const void> pin(Key key);
    double scaleOfStep(int step) const;
    double scaleOf(const Key& key) const;
    /// Starts rasterising the drawing at exactly `scale` once it has held still for a frame; none until it is kept.
    std::optional<Entry> exactDrawing(const std::shared_ptr<const SvgSheet>& sheet, Key key, double scale,
                                      std::optional<std::uint32_t> color);
    /// The step a moving drawing at `key` is drawn from: a kept larger one, or the step to rasterise at.
    int movingStep(const Key& key) const;
    /// The step a drawing that grows past its natural size is drawn from: the one below if kept, else its own.
    int overshootStep(const Key& key) const;
    /// The step asked for at the last frame nearest to `key`'s, if any.
    std::optional<int> stepBefore(Key key) const;
    void keep(Key key, Entry entry);
    /// Keeps the warmed drawings that are done.
    void takeWarmed();
    /// Starts a warming with `start` unless the drawing is kept, under way or does not fit.
    DrawingWarmer::Result warm(Key key, std::size_t bytes, const std::function<DrawingWarmer::Result()>& start);
    static DrawingWarmer::Result done(std::shared_ptr<const RasterDrawing> drawing);
    void evict();
    void drop(Order::iterator entry);
    /// Makes a kept drawing the most recent, asked for in this frame.
    const Entry& touch(Order::iterator kept);
    /// The least recent entry that may go: not pinned, nor asked for in this frame; the end when there is none.
    Order::iterator oldestEvictable();
    /// Evicts until `bytes` more fit beside what is kept and under way; false when they cannot.
    bool reserve(std::size_t bytes);
    struct Warming {
        DrawingWarmer::Result result;
        /// Set aside for it until it is taken in.
        std::size_t bytes = 0;
    };

    std::size_t m_byteBound;
    double m_baseScale;
    bool m_baseScaleKnown = false;
    Order m_order; // most recent first
    /// Frames closed so far.
    std::uint64_t m_frame = 0;
    std::unordered_map<Key, Order::iterator, KeyHash> m_index;
    Counters m_counters;
    std::unordered_map<Key, Warming, KeyHash> m_warming;
    std::size_t m_warmingBytes = 0;
    /// Hashes of the keys asked for in this frame and in the last one, with the scale last asked.
    std::unordered_map<std::size_t, double> m_askedNow;
    std::unordered_map<std::size_t, double> m_askedBefore;
    bool m_upright = false;
    /// Keys pinned, with how many pins hold each; shared with the pins, which may outlive the cache.
    using Pins = std::unordered_map<Key, int, KeyHash>;
    std::shared_ptr<Pins> m_pins = std::make_shared<Pins>();
    /// Started on the first warming.
    std::unique_ptr<DrawingWarmer> m_warmer;
};

} // namespace runtime
