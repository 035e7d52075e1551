#include "runtime/raster/DrawingCache.hpp"
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "runtime/raster/SvgSheet.hpp"

namespace runtime {
namespace {

constexpr double kStepsPerOctave = 4;
// So that a scale a rounding error above a step does not take the next one.
constexpr double kStepTolerance = 1e-6;
// A moving drawing is shrunk by at most an octave: more, and bilinear sampling skips pixels.
constexpr int kStandInSteps = 4;
// How far a step may have moved in one frame and still count as the same drawing zooming: two octaves, as a pop-in
// grows from a fifth of its size.
constexpr int kMoveSteps = 8;
// Closer to its step than this, a drawing is copied from the step's bitmap already.
constexpr double kExactTolerance = 1e-3;
// A sheet's drawing shown this little above a step is drawn from that step, enlarged: a cinematic's cast, 4% above
// its natural size, then finds what its library warmed rather than rasterising a step larger. Held still and upright,
// it is rasterised at its very scale anyway.
constexpr double kSheetEnlargement = 1.06;

/// What a drawing with these bounds takes rasterised at `scale`; near enough, as its ink may differ from its bounds.
std::size_t estimatedBytes(const Rect& bounds, double scale) {
    const auto side = [scale](double units) {
        return static_cast<std::size_t>(std::ceil(std::max(units, 0.0) * scale));
    };
    return side(bounds.width) * side(bounds.height) * sizeof(std::uint32_t);
}

} // namespace

std::size_t DrawingCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.id);
    for (const std::uint64_t part : {k.source, k.color, static_cast<std::uint64_t>(k.step), k.exact}) {
        h ^= std::hash<std::uint64_t>{}(part) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    return h;
}

DrawingCache::DrawingCache(std::size_t byteBound, double baseScale) : m_byteBound(byteBound), m_baseScale(baseScale) {}

void DrawingCache::setBaseScale(double baseScale) {
    if (!(baseScale > 0) || !std::isfinite(baseScale)) {
        return;
    }
    m_baseScaleKnown = true;
    if (baseScale != m_baseScale) {
        m_baseScale = baseScale;
        clear();
    }
}

int DrawingCache::step(double scale) const {
    return static_cast<int>(std::ceil(std::log2(scale / m_baseScale) * kStepsPerOctave - kStepTolerance));
}

int DrawingCache::sheetStep(double scale) const {
    return step(scale / kSheetEnlargement);
}

double DrawingCache::stepScale(double scale) const {
    return scaleOfStep(step(scale));
}

double DrawingCache::scaleOfStep(int step) const {
    return m_baseScale * std::exp2(step / kStepsPerOctave);
}

double DrawingCache::scaleOf(const Key& key) const {
    return key.exact != 0 ? std::bit_cast<double>(key.exact) : scaleOfStep(key.step);
}

DrawingCache::Key DrawingCache::keyOf(std::uint64_t source, std::string_view id, std::optional<std::uint32_t> color,
                                      int step) {
    return Key{source, std::string(id), color ? (1ull << 32 | (*color & 0xFFFFFFu)) : 0, step};
}

DrawingCache::Entry DrawingCache::drawing(const SvgSheet& sheet, std::string_view id, double scale,
                                          std::optional<std::uint32_t> color) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return {std::make_shared<const RasterDrawing>(), scale};
    }
    return get(keyOf(sheet.serial(), id, color, sheetStep(scale)), scale,
               [&](double s) { return sheet.rasterise(id, s, color); });
}

DrawingCache::Entry DrawingCache::drawing(const std::shared_ptr<const SvgSheet>& sheet, std::string_view id,
                                          double scale, std::optional<std::uint32_t> color) {
    if (!m_upright || !(scale > 0) || !std::isfinite(scale) ||
        std::abs(scale / scaleOfStep(sheetStep(scale)) - 1) < kExactTolerance) {
        return drawing(*sheet, id, scale, color);
    }
    Key key = keyOf(sheet->serial(), id, color, sheetStep(scale));
    key.exact = std::bit_cast<std::uint64_t>(scale);
    if (const auto found = m_index.find(key); found != m_index.end()) {
        // The step stays asked for, so that a zoom starting from here is told from a new drawing.
        Key stepKey = key;
        stepKey.exact = 0;
        m_askedNow[KeyHash{}(stepKey)] = scale;
        m_askedNow[KeyHash{}(key)] = scale;
        ++m_counters.hits;
        return touch(found->second);
    }
    const Entry entry = drawing(*sheet, id, scale, color);
    return exactDrawing(sheet, std::move(key), scale, color).value_or(entry);
}

std::optional<DrawingCache::Entry> DrawingCache::exactDrawing(const std::shared_ptr<const SvgSheet>& sheet, Key key,
                                                              double scale, std::optional<std::uint32_t> color) {
    const std::size_t hash = KeyHash{}(key);
    m_askedNow[hash] = scale;
    // A drawing that zooms asks for a new scale on every frame: only one asked at the same scale twice running is
    // worth it.
    if (!m_askedBefore.contains(hash) || m_warming.contains(key)) {
        return std::nullopt;
    }
    const std::size_t bytes = estimatedBytes(sheet->bounds(key.id), scale);
    if (!reserve(bytes)) {
        return std::nullopt;
    }
    if (!m_warmer) {
        m_warmer = std::make_unique<DrawingWarmer>();
    }
    // Not waited for: the step's bitmap stands in until it is done, and the warming thread may be busy with a load.
    auto result = m_warmer->rasterise(sheet, key.id, scale, color);
    m_warming.emplace(std::move(key), Warming{std::move(result), bytes});
    m_warmingBytes += bytes;
    return std::nullopt;
}

DrawingWarmer::Result DrawingCache::warm(std::shared_ptr<const SvgSheet> sheet, std::string_view id, double scale,
                                         std::optional<std::uint32_t> color) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return done({});
    }
    takeWarmed();
    const int at = sheetStep(scale);
    const Rect bounds = sheet->bounds(id);
    return warm(keyOf(sheet->serial(), id, color, at), estimatedBytes(bounds, scaleOfStep(at)),
                [&] { return m_warmer->rasterise(std::move(sheet), std::string(id), scaleOfStep(at), color); });
}

DrawingWarmer::Result DrawingCache::warm(std::uint64_t source, std::string_view id, double scale, const Rect& bounds,
                                         Rasterise rasterise) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return done({});
    }
    takeWarmed();
    const double at = stepScale(scale);
    return warm(keyOf(source, id, std::nullopt, step(scale)), estimatedBytes(bounds, at),
                [&] { return m_warmer->rasterise([rasterise = std::move(rasterise), at] { return rasterise(at); }); });
}

DrawingWarmer::Result DrawingCache::done(std::shared_ptr<const RasterDrawing> drawing) {
    std::promise<std::shared_ptr<const RasterDrawing>> ready;
    ready.set_value(drawing ? std::move(drawing) : std::make_shared<const RasterDrawing>());
    return ready.get_future().share();
}

DrawingWarmer::Result DrawingCache::warm(Key key, std::size_t bytes,
                                         const std::function<DrawingWarmer::Result()>& start) {
    if (const auto kept = m_index.find(key); kept != m_index.end()) {
        return done(kept->second->second.entry.drawing);
    }
    if (const auto under = m_warming.find(key); under != m_warming.end()) {
        return under->second.result;
    }
    if (!reserve(bytes)) {
        ++m_counters.refused;
        return done({});
    }
    if (!m_warmer) {
        m_warmer = std::make_unique<DrawingWarmer>();
    }
    auto result = start();
    m_warming.emplace(std::move(key), Warming{result, bytes});
    m_warmingBytes += bytes;
    return result;
}

bool DrawingCache::reserve(std::size_t bytes) {
    if (m_warmingBytes + bytes > m_byteBound) {
        return false;
    }
    while (m_counters.bytes + m_warmingBytes + bytes > m_byteBound) {
        const auto oldest = oldestEvictable();
        if (oldest == m_order.end()) {
            break;
        }
        ++m_counters.evictions;
        drop(oldest);
    }
    return m_counters.bytes + m_warmingBytes + bytes <= m_byteBound;
}

void DrawingCache::takeWarmed() {
    for (auto it = m_warming.begin(); it != m_warming.end();) {
        if (it->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        Key key = it->first;
        const DrawingWarmer::Result result = it->second.result;
        m_warmingBytes -= it->second.bytes;
        it = m_warming.erase(it);
        try {
            if (!m_index.contains(key)) {
                Entry entry{result.get(), scaleOf(key)};
                ++m_counters.warmed;
                keep(std::move(key), std::move(entry));
            }
        } catch (const std::exception&) {
            // Drawn again, on the main thread, where the failure is reported to whoever asks for it.
        }
    }
}

DrawingCache::Entry DrawingCache::get(std::uint64_t source, std::string_view id, std::optional<std::uint32_t> color,
                                      double scale, const Rasterise& rasterise) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return {std::make_shared<const RasterDrawing>(), scale};
    }
    return get(keyOf(source, id, color, step(scale)), scale, rasterise);
}

DrawingCache::Entry DrawingCache::get(Key key, double scale, const Rasterise& rasterise) {
    if (!m_warming.empty()) {
        // Under way: waiting for it costs less than drawing it again.
        const auto found = m_warming.find(key);
        if (found != m_warming.end() && !m_index.contains(key)) {
            found->second.result.wait();
        }
        takeWarmed();
    }
    const KeyHash hash;
    const auto before = m_askedBefore.find(hash(key));
    m_askedNow[hash(key)] = scale;
    if (const auto found = m_index.find(key); found != m_index.end()) {
        ++m_counters.hits;
        return touch(found->second);
    }
    // Above its natural size and still moving within its step: a pop-in overshooting, or coming back.
    const bool overshooting = before != m_askedBefore.end() && before->second != scale && key.step > 0;
    if ((before == m_askedBefore.end() && !m_askedBefore.empty() && stepBefore(key)) || overshooting) {
        key.step = overshooting ? overshootStep(key) : movingStep(key);
        if (const auto found = m_index.find(key); found != m_index.end()) {
            ++m_counters.standIns;
            return touch(found->second);
        }
    }
    ++m_counters.misses;
    const double at = scaleOfStep(key.step);
    const auto missStart = std::chrono::steady_clock::now();
    RasterDrawing drawn = rasterise(at);
    if (std::getenv("MISS_TRACE") != nullptr) {
        std::fprintf(stderr, "MISS\t%s\t%d\t%.3f\t%.2f\t%lu\n", key.id.c_str(), key.step, scale,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - missStart).count(),
                     (unsigned long)key.exact);
    }
    drawn.ink = InkBands(drawn.image);
    Entry entry{std::make_shared<const RasterDrawing>(std::move(drawn)), at};
    keep(std::move(key), entry);
    return entry;
}

void DrawingCache::nextFrame() {
    m_askedBefore = std::exchange(m_askedNow, {});
    ++m_frame;
}

std::optional<int> DrawingCache::stepBefore(Key key) const {
    const KeyHash hash;
    const int step = key.step;
    for (int distance = 1; distance <= kMoveSteps; ++distance) {
        for (const int other : {step - distance, step + distance}) {
            key.step = other;
            if (m_askedBefore.contains(hash(key))) {
                return other;
            }
        }
    }
    return std::nullopt;
}

int DrawingCache::movingStep(const Key& key) const {
    Key larger = key;
    for (larger.step = key.step + 1; larger.step <= key.step + kStandInSteps; ++larger.step) {
        if (m_index.contains(larger)) {
            return larger.step;
        }
    }
    const std::optional<int> before = stepBefore(key);
    if (!before || *before >= key.step) {
        return key.step;
    }
    // Growing: up to an octave ahead, but not past the natural size, where a pop-in comes to rest.
    if (key.step < 0) {
        return std::min(key.step + kStandInSteps, 0);
    }
    return key.step > 0 ? overshootStep(key) : key.step;
}

int DrawingCache::overshootStep(const Key& key) const {
    // Past its natural size, as a pop-in overshoots: the step just below, a little enlarged while it moves.
    Key below = key;
    below.step = key.step - 1;
    return m_index.contains(below) ? below.step : key.step;
}

void DrawingCache::keep(Key key, Entry entry) {
    m_counters.bytes += entry.drawing->image.bytes();
    ++m_counters.entries;
    m_order.emplace_front(key, Kept{std::move(entry), m_frame});
    m_index.emplace(std::move(key), m_order.begin());
    evict();
}

void DrawingCache::setByteBound(std::size_t bytes) {
    m_byteBound = bytes;
    if (!m_order.empty()) {
        evict();
    }
}

void DrawingCache::evict() {
    // The newest entry stays even alone above the bound: it is about to be drawn.
    while (m_counters.bytes > m_byteBound && m_order.size() > 1) {
        const auto oldest = oldestEvictable();
        if (oldest == m_order.end()) {
            return;
        }
        ++m_counters.evictions;
        drop(oldest);
    }
}

const DrawingCache::Entry& DrawingCache::touch(Order::iterator kept) {
    kept->second.frame = m_frame;
    m_order.splice(m_order.begin(), m_order, kept);
    return kept->second.entry;
}

DrawingCache::Order::iterator DrawingCache::oldestEvictable() {
    // What a frame has asked for stays until the frame is done, even above the bound: a screen that needs more than
    // the bound would otherwise rasterise its own drawings again on every frame. Before any frame is closed, plain
    // recency decides. Entries asked for in this frame are the most recent, so the walk stops at the first of them.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        if (m_frame != 0 && it->second.frame == m_frame) {
            break;
        }
        if (!m_pins->contains(it->first)) {
            return std::prev(it.base());
        }
    }
    return m_order.end();
}

std::shared_ptr<const void> DrawingCache::pin(std::uint64_t source, std::string_view id, double scale,
                                              std::optional<std::uint32_t> color) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return nullptr;
    }
    return pin(keyOf(source, id, color, step(scale)));
}

std::shared_ptr<const void> DrawingCache::pin(const SvgSheet& sheet, std::string_view id, double scale,
                                              std::optional<std::uint32_t> color) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return nullptr;
    }
    return pin(keyOf(sheet.serial(), id, color, sheetStep(scale)));
}

std::shared_ptr<const void> DrawingCache::pin(Key key) {
    ++(*m_pins)[key];
    const std::weak_ptr<Pins> pins = m_pins;
    return std::shared_ptr<const void>(nullptr, [pins, key = std::move(key)](const void*) {
        if (const auto held = pins.lock()) {
            if (const auto found = held->find(key); found != held->end() && --found->second == 0) {
                held->erase(found);
            }
        }
    });
}

void DrawingCache::drop(Order::iterator entry) {
    m_counters.bytes -= entry->second.entry.drawing->image.bytes();
    --m_counters.entries;
    m_index.erase(entry->first);
    m_order.erase(entry);
}

void DrawingCache::forget(std::uint64_t source) {
    std::erase_if(m_warming, [this, source](const auto& warming) {
        if (warming.first.source != source) {
            return false;
        }
        m_warmingBytes -= warming.second.bytes;
        return true;
    });
    for (auto it = m_order.begin(); it != m_order.end();) {
        const auto next = std::next(it);
        if (it->first.source == source) {
            drop(it);
        }
        it = next;
    }
}

void DrawingCache::clear() {
    m_warming.clear();
    m_warmingBytes = 0;
    m_askedNow.clear();
    m_askedBefore.clear();
    m_order.clear();
    m_index.clear();
    m_counters.bytes = 0;
    m_counters.entries = 0;
}

} // namespace runtime
