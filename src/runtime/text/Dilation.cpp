#include "runtime/text/Dilation.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace runtime {
namespace {

constexpr int FULL = 255;

/// One offset of the disc.
struct Tap {
    int dx = 0;
    int dy = 0;
};

/// Rim taps that cover their pixels alike: the most of what they take is scaled once.
struct RimGroup {
    int cover = 0;
    std::vector<Tap> taps;
};

/// The disc's taps, split: where it covers whole pixels, a run across each of its rows, whose maxima are taken once
/// for each row of the mask; around them, the rim, by how much of a pixel each tap covers. Taken tap by tap, a brush
/// of a few pixels took 6 ms for a paragraph.
struct Disc {
    int reach = 0;
    /// For each row of the disc, from -reach down, how far its whole pixels reach either side; -1 for none.
    std::vector<int> halfWidths;
    std::vector<RimGroup> rim;
};

Disc discOf(double radius) {
    Disc disc;
    disc.reach = static_cast<int>(std::ceil(radius + 0.5));
    for (int dy = -disc.reach; dy <= disc.reach; ++dy) {
        int half = -1;
        for (int dx = -disc.reach; dx <= disc.reach; ++dx) {
            const double cover = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            const int cover255 = static_cast<int>(std::lround(cover * FULL));
            if (cover255 == FULL) {
                // Whole pixels lie in one run about the middle, the disc being round.
                half = std::max(half, std::abs(dx));
            } else if (cover255 > 0) {
                const auto group = std::find_if(disc.rim.begin(), disc.rim.end(),
                                                [cover255](const RimGroup& g) { return g.cover == cover255; });
                (group != disc.rim.end() ? group->taps : disc.rim.emplace_back(RimGroup{cover255, {}}).taps)
                    .push_back({dx, dy});
            }
        }
        disc.halfWidths.push_back(half);
    }
    return disc;
}

/// out[x] = max(out[x], in[x]) over `count` bytes.
void maxRow(std::uint8_t* out, const std::uint8_t* in, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 16 <= count; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_max_epu8(a, b));
    }
#endif
    for (; x < count; ++x) {
        out[x] = std::max(out[x], in[x]);
    }
}

/// The same with `in` scaled by cover / 255 first, for the disc's rim.
void maxScaledRow(std::uint8_t* out, const std::uint8_t* in, int count, int cover) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i scale = _mm_set1_epi16(static_cast<short>(cover));
    const __m128i zero = _mm_setzero_si128();
    const __m128i round = _mm_set1_epi16(FULL);
    const auto scaled = [&](__m128i half) {
        // (v * cover + 255) >> 8, within one of v * cover / 255.
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(half, scale), round), 8);
    };
    for (; x + 16 <= count; x += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i low = scaled(_mm_unpacklo_epi8(b, zero));
        const __m128i high = scaled(_mm_unpackhi_epi8(b, zero));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_max_epu8(a, _mm_packus_epi16(low, high)));
    }
#endif
    for (; x < count; ++x) {
        out[x] = std::max<int>(out[x], (in[x] * cover + FULL) >> 8);
    }
}

/// Each row of the mask at its maxima across runs of every half-width up to the disc's widest, made as the rows are
/// first asked for and kept while the disc may reach them.
class Spans {
public:
    Spans(const CoverageView& in, const Disc& disc)
        : m_in(in),
          m_widest(std::max(0, *std::max_element(disc.halfWidths.begin(), disc.halfWidths.end()))),
          m_rows(2 * static_cast<std::size_t>(disc.reach) + 1),
          m_width(static_cast<std::size_t>(in.width)),
          m_kept(m_rows, -1),
          m_maxima(m_rows * (static_cast<std::size_t>(m_widest) + 1) * m_width),
          m_padded(m_width + 2 * static_cast<std::size_t>(m_widest), 0) {}

    /// The maxima of row `y` across [x - half, x + half], for every x; `half` at most the widest.
    const std::uint8_t* of(int y, int half) {
        const std::size_t slot = static_cast<std::size_t>(y) % m_rows;
        if (m_kept[slot] != y) {
            make(slot, y);
        }
        return maxima(slot, half);
    }

private:
    std::uint8_t* maxima(std::size_t slot, int half) {
        return m_maxima.data() +
               (slot * (static_cast<std::size_t>(m_widest) + 1) + static_cast<std::size_t>(half)) * m_width;
    }
    void make(std::size_t slot, int y) {
        const int width = static_cast<int>(m_width);
        std::memcpy(m_padded.data() + m_widest, m_in.row(y), m_width);
        std::memcpy(maxima(slot, 0), m_in.row(y), m_width);
        // Each half-width is the last one and the two pixels it adds.
        for (int half = 1; half <= m_widest; ++half) {
            std::uint8_t* run = maxima(slot, half);
            std::memcpy(run, maxima(slot, half - 1), m_width);
            maxRow(run, m_padded.data() + m_widest - half, width);
            maxRow(run, m_padded.data() + m_widest + half, width);
        }
        m_kept[slot] = y;
    }

    CoverageView m_in;
    int m_widest;
    std::size_t m_rows;
    std::size_t m_width;
    std::vector<int> m_kept;
    std::vector<std::uint8_t> m_maxima;
    /// A row with `m_widest` empty pixels either side, where the runs read past its ends.
    std::vector<std::uint8_t> m_padded;
};

} // namespace

void dilate(const CoverageView& in, const CoverageView& out, double radius) {
    const Disc disc = discOf(std::max(radius, 0.0));
    const int width = std::min(in.width, out.width);
    Spans spans(in, disc);
    std::vector<std::uint8_t> rimMost(static_cast<std::size_t>(width));
    for (int y = 0; y < out.height; ++y) {
        std::uint8_t* row = out.row(y);
        std::memset(row, 0, static_cast<std::size_t>(out.width));
        for (std::size_t i = 0; i < disc.halfWidths.size(); ++i) {
            const int half = disc.halfWidths[i];
            const int source = y + static_cast<int>(i) - disc.reach;
            if (half >= 0 && source >= 0 && source < in.height) {
                maxRow(row, spans.of(source, half), width);
            }
        }
        for (const RimGroup& group : disc.rim) {
            std::fill(rimMost.begin(), rimMost.end(), 0);
            for (const Tap& tap : group.taps) {
                const int source = y + tap.dy;
                if (source < 0 || source >= in.height) {
                    continue;
                }
                // Output x takes input x + dx, where that lies inside the row.
                const int from = std::max(0, -tap.dx);
                const int to = std::min(width, in.width - tap.dx);
                if (to > from) {
                    maxRow(rimMost.data() + from, in.row(source) + from + tap.dx, to - from);
                }
            }
            maxScaledRow(row, rimMost.data(), width, group.cover);
        }
    }
}

} // namespace runtime
