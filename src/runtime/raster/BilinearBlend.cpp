#include "runtime/raster/BilinearBlend.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/raster/Pixel.hpp"

namespace runtime {
namespace {

constexpr int kFraction = 16;
constexpr double kOne = 1 << kFraction;
/// How many pixels ahead of the walk the source is fetched: enough to hide a trip to memory.
constexpr std::int32_t PREFETCH_AHEAD = 24;

/// (a (256 - w) + b w) / 256 on every channel, w in 0..256.
[[maybe_unused]] inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

/// The range of x over which lo < start + step x < hi, widened to whole pixels.
void narrow(double start, double step, double lo, double hi, double& from, double& to) {
    if (step == 0) {
        if (start <= lo || start >= hi) {
            to = from;
        }
        return;
    }
    double a = (lo - start) / step;
    double b = (hi - start) / step;
    if (a > b) {
        std::swap(a, b);
    }
    from = std::max(from, std::floor(a));
    to = std::min(to, std::ceil(b) + 1);
}

struct Sampler {
    const std::uint32_t* pixels;
    int width;
    int height;

    std::uint32_t tap(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
                       static_cast<unsigned>(y) < static_cast<unsigned>(height)
                   ? pixels[static_cast<std::size_t>(y) * width + x]
                   : 0;
    }

    /// At fixed-point source coordinates whose whole part names the top-left of the four pixels.
    std::uint32_t sample(std::int32_t u, std::int32_t v) const {
        const int x = u >> kFraction;
        const int y = v >> kFraction;
        const std::uint32_t wx = (static_cast<std::uint32_t>(u) >> (kFraction - 8)) & 0xFF;
        const std::uint32_t wy = (static_cast<std::uint32_t>(v) >> (kFraction - 8)) & 0xFF;
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width - 1) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(height - 1)) {
            const std::uint32_t* top = pixels + static_cast<std::size_t>(y) * width + x;
            return inside(top, top + width, wx, wy);
        }
        const std::uint32_t pair[4] = {tap(x, y), tap(x + 1, y), tap(x, y + 1), tap(x + 1, y + 1)};
        return inside(pair, pair + 2, wx, wy);
    }

    /// Two neighbours on each of two rows.
    static std::uint32_t inside(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t wx,
                                std::uint32_t wy) {
#if defined(__SSE2__)
        // Eight 16-bit lanes hold two pixels: one multiply blends both columns between the rows.
        std::uint64_t upper, lower;
        std::memcpy(&upper, top, sizeof upper);
        std::memcpy(&lower, bottom, sizeof lower);
        // Empty corners of a drawing cost no arithmetic.
        if ((upper | lower) == 0) {
            return 0;
        }
        // So do the flat insides of cartoon shapes.
        if (upper == lower && static_cast<std::uint32_t>(upper) == static_cast<std::uint32_t>(upper >> 32)) {
            return top[0];
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i a = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(upper)), zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(lower)), zero);
        const auto keepY = static_cast<short>(256 - wy);
        const auto takeY = static_cast<short>(wy);
        __m128i column =
            _mm_add_epi16(_mm_mullo_epi16(a, _mm_set1_epi16(keepY)), _mm_mullo_epi16(b, _mm_set1_epi16(takeY)));
        column = _mm_srli_epi16(column, 8);
        const auto keepX = static_cast<short>(256 - wx);
        const auto takeX = static_cast<short>(wx);
        column = _mm_mullo_epi16(column, _mm_set_epi16(takeX, takeX, takeX, takeX, keepX, keepX, keepX, keepX));
        const __m128i sum = _mm_srli_epi16(_mm_add_epi16(column, _mm_srli_si128(column, 8)), 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
        if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0) {
            return 0;
        }
        return lerp(lerp(top[0], top[1], wx), lerp(bottom[0], bottom[1], wx), wy);
#endif
    }
};

/// Sixteen-bit fixed-point source coordinates along one target row.
struct Walk {
    std::int32_t u;
    std::int32_t v;
    std::int32_t du;
    std::int32_t dv;

    std::int64_t uAt(int steps) const { return u + std::int64_t{du} * steps; }
    std::int64_t vAt(int steps) const { return v + std::int64_t{dv} * steps; }
};

inline void put(std::uint32_t& out, std::uint32_t s, std::uint32_t alpha255) {
    if (alpha255 != 255) {
        s = pixel::scaled(s, alpha255);
    }
    out = pixel::alpha(s) == 255 ? s : pixel::over(s, out);
}

/// Where all four taps lie inside the source, so that no tap needs a bounds check.
inline bool fourInside(std::int64_t u, std::int64_t v, int width, int height) {
    return u >= 0 && v >= 0 && (u >> kFraction) < width - 1 && (v >> kFraction) < height - 1;
}

/// Pixels [from, to) of a row whose taps all lie inside: the bulk of a turned drawing, so it is kept tight.
void blendInside(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to, std::uint32_t alpha255) {
    const std::uint32_t* pixels = sampler.pixels;
    const std::ptrdiff_t width = sampler.width;
    const auto base = reinterpret_cast<std::uintptr_t>(pixels);
    const std::int32_t aheadU = walk.du * PREFETCH_AHEAD;
    const std::int32_t aheadV = walk.dv * PREFETCH_AHEAD;
    for (int x = from; x < to; ++x, walk.u += walk.du, walk.v += walk.dv) {
        // A turned walk crosses rows, which the hardware does not foresee: ask for what comes a few pixels on.
        // Only an address is formed, never read through, so it may lie past the source.
        const std::ptrdiff_t ahead = ((walk.v + aheadV) >> kFraction) * width + ((walk.u + aheadU) >> kFraction);
        __builtin_prefetch(reinterpret_cast<const void*>(base + static_cast<std::uintptr_t>(ahead) * 4));
        __builtin_prefetch(reinterpret_cast<const void*>(base + static_cast<std::uintptr_t>(ahead + width) * 4));
        const std::uint32_t* top = pixels + (walk.v >> kFraction) * width + (walk.u >> kFraction);
        std::uint64_t upper, lower;
        std::memcpy(&upper, top, sizeof upper);
        std::memcpy(&lower, top + width, sizeof lower);
        if ((upper | lower) == 0) {
            continue;
        }
        std::uint32_t s = top[0];
        if (upper != lower || static_cast<std::uint32_t>(upper) != static_cast<std::uint32_t>(upper >> 32)) {
            const std::uint32_t wx = (static_cast<std::uint32_t>(walk.u) >> (kFraction - 8)) & 0xFF;
            const std::uint32_t wy = (static_cast<std::uint32_t>(walk.v) >> (kFraction - 8)) & 0xFF;
            s = Sampler::inside(top, top + width, wx, wy);
            if (s == 0) {
                continue;
            }
        }
        put(out[x], s, alpha255);
    }
}

/// Pixels [from, to) of a row near the source's edges, where taps may fall outside it.
void blendEdge(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to, std::uint32_t alpha255) {
    for (int x = from; x < to; ++x, walk.u += walk.du, walk.v += walk.dv) {
        if (const std::uint32_t s = sampler.sample(walk.u, walk.v); s != 0) {
            put(out[x], s, alpha255);
        }
    }
}

std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
std::int64_t ceilDiv(std::int64_t n, std::int64_t d) {
    return -floorDiv(-n, d);
}

/// The steps k >= 0 for which lo <= start + step k < hi, as [from, to), clamped to [0, most).
void stepsWithin(std::int64_t start, std::int64_t step, std::int64_t lo, std::int64_t hi, std::int64_t most,
                 std::int64_t& from, std::int64_t& to) {
    if (step > 0) {
        from = ceilDiv(lo - start, step);
        to = ceilDiv(hi - start, step);
    } else if (step < 0) {
        from = floorDiv(start - hi, -step) + 1;
        to = floorDiv(start - lo, -step) + 1;
    } else {
        const bool in = lo <= start && start < hi;
        from = 0;
        to = in ? most : 0;
    }
    from = std::clamp<std::int64_t>(from, 0, most);
    to = std::clamp<std::int64_t>(to, from, most);
}

/// One target row from `first` to `last`, where `walk` holds the source coordinates at `first`.
class RowBlend {
public:
    RowBlend(std::uint32_t* out, const Sampler& sampler, const Walk& walk, int first, std::uint32_t alpha255)
        : m_out(out), m_sampler(sampler), m_walk(walk), m_first(first), m_alpha(alpha255) {}

    Walk at(int x) const {
        return Walk{static_cast<std::int32_t>(m_walk.uAt(x - m_first)),
                    static_cast<std::int32_t>(m_walk.vAt(x - m_first)), m_walk.du, m_walk.dv};
    }

    /// Any stretch: its middle, where every tap lies inside, goes through the tight loop.
    void span(int from, int to) const {
        const auto inside = [&](int x) {
            const Walk w = at(x);
            return fourInside(w.u, w.v, m_sampler.width, m_sampler.height);
        };
        int inner = from;
        while (inner < to && !inside(inner)) {
            ++inner;
        }
        int innerEnd = to;
        while (innerEnd > inner && !inside(innerEnd - 1)) {
            --innerEnd;
        }
        // The sample points lie on a line and the inside is convex, so all between the two ends are inside too.
        blendEdge(m_out, m_sampler, at(from), from, inner, m_alpha);
        blendInside(m_out, m_sampler, at(inner), inner, innerEnd, m_alpha);
        blendEdge(m_out, m_sampler, at(innerEnd), innerEnd, to, m_alpha);
    }

    /// Only where the upper row of the taps lies in a band with ink there.
    void inked(int from, int to, const InkBands& ink) const {
        constexpr std::int64_t one = std::int64_t{1} << kFraction;
        const int lastBand = ink.count() - 1;
        for (int x = from; x < to;) {
            const Walk w = at(x);
            const auto row = static_cast<int>(floorDiv(w.v, one));
            const int band = std::clamp(std::max(row, 0) / InkBands::ROWS, 0, lastBand);
            // Rows above the source count with the first band, rows below it with the last.
            const std::int64_t lowRow = band == 0 ? std::numeric_limits<int>::min() / 2 : band * InkBands::ROWS;
            const std::int64_t highRow =
                band == lastBand ? std::numeric_limits<int>::max() / 2 : (band + 1) * InkBands::ROWS;
            std::int64_t stay = 0;
            std::int64_t leave = 0;
            stepsWithin(w.v, w.dv, lowRow * one, highRow * one, to - x, stay, leave);
            const int bandEnd = x + static_cast<int>(std::max<std::int64_t>(leave, 1));
            const InkBands::Span& columns = ink.of(band);
            if (columns.left < columns.right) {
                // Either tap, x or x + 1, on an inked column.
                std::int64_t a = 0;
                std::int64_t b = 0;
                stepsWithin(w.u, w.du, (columns.left - 1) * one, columns.right * one, bandEnd - x, a, b);
                span(x + static_cast<int>(a), x + static_cast<int>(b));
            }
            x = bandEnd;
        }
    }

private:
    std::uint32_t* m_out;
    const Sampler& m_sampler;
    Walk m_walk;
    int m_first;
    std::uint32_t m_alpha;
};

} // namespace

void blendBilinear(Image& target, const Image& source, const Matrix& toTarget, std::uint32_t alpha255,
                   const PixelClip& area, const InkBands* ink) {
    if (ink != nullptr && ink->count() != (source.height() + InkBands::ROWS - 1) / InkBands::ROWS) {
        ink = nullptr;
    }
    const Matrix inverse = toTarget.inverted();
    const Sampler sampler{source.data(), source.width(), source.height()};
    const double w = source.width();
    const double h = source.height();
    const auto du = static_cast<std::int32_t>(std::lround(inverse.a * kOne));
    const auto dv = static_cast<std::int32_t>(std::lround(inverse.b * kOne));
    for (int y = area.y; y < area.bottom(); ++y) {
        // Sample at pixel centres; the half pixel moves from centre to the top-left of the four taps.
        const double u0 = inverse.a * 0.5 + inverse.c * (y + 0.5) + inverse.tx - 0.5;
        const double v0 = inverse.b * 0.5 + inverse.d * (y + 0.5) + inverse.ty - 0.5;
        double from = area.x;
        double to = area.right();
        narrow(u0, inverse.a, -1, w, from, to);
        narrow(v0, inverse.b, -1, h, from, to);
        if (from >= to) {
            continue;
        }
        const int first = static_cast<int>(from);
        const int last = static_cast<int>(to);
        const Walk walk{static_cast<std::int32_t>(std::lround((u0 + inverse.a * first) * kOne)),
                        static_cast<std::int32_t>(std::lround((v0 + inverse.b * first) * kOne)), du, dv};
        const RowBlend row(target.row(y), sampler, walk, first, alpha255);
        if (ink != nullptr) {
            row.inked(first, last, *ink);
        } else {
            row.span(first, last);
        }
    }
}

} // namespace runtime
