#include "runtime/raster/BilinearBlend.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/raster/BilinearRow.hpp"

namespace runtime {
namespace {

using bilinear::FRACTION;
using bilinear::Sampler;
using bilinear::Walk;
constexpr double kOne = 1 << FRACTION;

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

/// The steps k >= 0 of one stride for which lo <= start + stride k < hi. A turned walk asks this at every band it
/// crosses, so it divides by multiplying with the stride's inverse, worked out once, and then corrects the quotient.
class Steps {
public:
    explicit Steps(std::int64_t stride)
        : m_stride(stride), m_size(stride < 0 ? -stride : stride), m_inverse(stride != 0 ? 1.0 / double(m_size) : 0) {}

    /// As [from, to), clamped to [0, most).
    void within(std::int64_t start, std::int64_t lo, std::int64_t hi, std::int64_t most, std::int64_t& from,
                std::int64_t& to) const {
        if (m_stride > 0) {
            from = -floorDiv(start - lo);
            to = -floorDiv(start - hi);
        } else if (m_stride < 0) {
            from = floorDiv(start - hi) + 1;
            to = floorDiv(start - lo) + 1;
        } else {
            const bool in = lo <= start && start < hi;
            from = 0;
            to = in ? most : 0;
        }
        from = std::clamp<std::int64_t>(from, 0, most);
        to = std::clamp<std::int64_t>(to, from, most);
    }

private:
    /// n / |stride|, rounded down.
    std::int64_t floorDiv(std::int64_t n) const {
        auto q = static_cast<std::int64_t>(static_cast<double>(n) * m_inverse);
        while (q * m_size > n) {
            --q;
        }
        while ((q + 1) * m_size <= n) {
            ++q;
        }
        return q;
    }

    std::int64_t m_stride;
    std::int64_t m_size;
    double m_inverse;
};

/// One target row from `first` to `last`, where `walk` holds the source coordinates at `first`.
class RowBlend {
public:
    RowBlend(std::uint32_t* out, const Sampler& sampler, const Walk& walk, int first, std::uint32_t alpha255,
             const Steps& alongU, const Steps& alongV)
        : m_out(out),
          m_sampler(sampler),
          m_walk(walk),
          m_first(first),
          m_alpha(alpha255),
          m_alongU(alongU),
          m_alongV(alongV) {}

    Walk at(int x) const {
        return Walk{static_cast<std::int32_t>(m_walk.uAt(x - m_first)),
                    static_cast<std::int32_t>(m_walk.vAt(x - m_first)), m_walk.du, m_walk.dv};
    }

    /// Any stretch: its middle, where every tap lies inside, goes through the tight loop.
    void span(int from, int to) const {
        const auto inside = [&](int x) {
            const Walk w = at(x);
            return bilinear::fourInside(w.u, w.v, m_sampler.width, m_sampler.height);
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
        bilinear::blendEdge(m_out, m_sampler, at(from), from, inner, m_alpha);
        bilinear::blendInside(m_out, m_sampler, at(inner), inner, innerEnd, m_alpha);
        bilinear::blendEdge(m_out, m_sampler, at(innerEnd), innerEnd, to, m_alpha);
    }

    /// Only where the upper row of the taps lies in a band with ink there.
    void inked(int from, int to, const InkBands& ink) const {
        constexpr std::int64_t one = std::int64_t{1} << FRACTION;
        const int lastBand = ink.count() - 1;
        // Inked stretches of successive bands that meet are blended as one, which saves setting up each.
        int pendingFrom = from;
        int pendingTo = from;
        for (int x = from; x < to;) {
            const Walk w = at(x);
            const int row = static_cast<int>(w.v >> FRACTION);
            const int band = std::clamp(std::max(row, 0) / InkBands::ROWS, 0, lastBand);
            // Rows above the source count with the first band, rows below it with the last.
            const std::int64_t lowRow = band == 0 ? std::numeric_limits<int>::min() / 2 : band * InkBands::ROWS;
            const std::int64_t highRow =
                band == lastBand ? std::numeric_limits<int>::max() / 2 : (band + 1) * InkBands::ROWS;
            std::int64_t stay = 0;
            std::int64_t leave = 0;
            m_alongV.within(w.v, lowRow * one, highRow * one, to - x, stay, leave);
            const int bandEnd = x + static_cast<int>(std::max<std::int64_t>(leave, 1));
            const InkBands::Span& columns = ink.of(band);
            if (columns.left < columns.right) {
                // Either tap, x or x + 1, on an inked column.
                std::int64_t a = 0;
                std::int64_t b = 0;
                m_alongU.within(w.u, (columns.left - 1) * one, columns.right * one, bandEnd - x, a, b);
                const int inkFrom = x + static_cast<int>(a);
                const int inkTo = x + static_cast<int>(b);
                if (inkFrom < inkTo) {
                    if (inkFrom != pendingTo) {
                        span(pendingFrom, pendingTo);
                        pendingFrom = inkFrom;
                    }
                    pendingTo = inkTo;
                }
            }
            x = bandEnd;
        }
        span(pendingFrom, pendingTo);
    }

private:
    std::uint32_t* m_out;
    const Sampler& m_sampler;
    Walk m_walk;
    int m_first;
    std::uint32_t m_alpha;
    const Steps& m_alongU;
    const Steps& m_alongV;
};

} // namespace

void blendBilinear(const PixelView& target, const Image& source, const Matrix& toTarget, std::uint32_t alpha255,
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
    const Steps alongU(du);
    const Steps alongV(dv);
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
        const RowBlend row(target.row(y), sampler, walk, first, alpha255, alongU, alongV);
        if (ink != nullptr) {
            row.inked(first, last, *ink);
        } else {
            row.span(first, last);
        }
    }
}

} // namespace runtime
