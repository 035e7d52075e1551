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

/// One offset of the disc, and how much of the pixel there it covers, out of 255.
struct Tap {
    int dx = 0;
    int dy = 0;
    int cover = FULL;
};

std::vector<Tap> discOf(double radius) {
    std::vector<Tap> taps;
    const int reach = static_cast<int>(std::ceil(radius + 0.5));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double cover = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            const int cover255 = static_cast<int>(std::lround(cover * FULL));
            if (cover255 > 0) {
                taps.push_back({dx, dy, cover255});
            }
        }
    }
    return taps;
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

} // namespace

void dilate(const CoverageView& in, const CoverageView& out, double radius) {
    const std::vector<Tap> taps = discOf(std::max(radius, 0.0));
    for (int y = 0; y < out.height; ++y) {
        std::uint8_t* row = out.row(y);
        std::memset(row, 0, static_cast<std::size_t>(out.width));
        for (const Tap& tap : taps) {
            const int source = y + tap.dy;
            if (source < 0 || source >= in.height) {
                continue;
            }
            // Output x takes input x + dx, where that lies inside the row.
            const int from = std::max(0, -tap.dx);
            const int to = std::min(out.width, in.width - tap.dx);
            if (to <= from) {
                continue;
            }
            const std::uint8_t* taken = in.row(source) + from + tap.dx;
            if (tap.cover == FULL) {
                maxRow(row + from, taken, to - from);
            } else {
                maxScaledRow(row + from, taken, to - from, tap.cover);
            }
        }
    }
}

} // namespace runtime
