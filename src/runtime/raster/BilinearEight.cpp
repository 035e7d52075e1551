#include "runtime/raster/BilinearEight.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MIRTEL_EIGHT 1
#endif

namespace runtime::bilinear {

#if defined(MIRTEL_EIGHT)
namespace {

// Each 128-bit half does what the four-pixel loop does: the low register holds pixels 0, 1 and 4, 5, the high one
// 2, 3 and 6, 7, so that packing them puts the eight back in order.
#define EIGHT __attribute__((target("avx2"))) inline

// Each pointer yields a tap and its right neighbour; interleaving puts the left taps of two pixels
// in the low 64 bits of a half and the right taps in the high 64, which `blendPairs` relies on.
EIGHT __m256i pairs(const std::uint32_t* a, const std::uint32_t* b, const std::uint32_t* c, const std::uint32_t* d) {
    const auto load = [](const std::uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
    return _mm256_set_m128i(_mm_unpacklo_epi32(load(c), load(d)), _mm_unpacklo_epi32(load(a), load(b)));
}

// Repeats each 32-bit weight over the four 16-bit channels of its pixel. Unpacking stays within
// halves, so `low` gets the weights of pixels 0, 1, 4, 5 and `high` those of 2, 3, 6, 7, matching
// the taps.
EIGHT void spread(__m256i values, __m256i& low, __m256i& high) {
    const __m256i narrow = _mm256_packs_epi32(values, values);
    const __m256i doubled = _mm256_unpacklo_epi16(narrow, narrow);
    low = _mm256_unpacklo_epi32(doubled, doubled);
    high = _mm256_unpackhi_epi32(doubled, doubled);
}

// The sum is at most 255 * 256 = 65280, so it fits an unsigned lane, and the shift must be the
// logical one. For example 100 and 200 at w = 64 give (19200 + 12800) / 256 = 125.
EIGHT __m256i mix16(__m256i a, __m256i b, __m256i w) {
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, keep), _mm256_mullo_epi16(b, w)), 8);
}

// Divides p m by 255 with rounding and no division: 200 * 128 + 128 = 25728, plus 25728 >> 8 =
// 100, shifted down by 8 gives 100.
EIGHT __m256i scaled16(__m256i p, __m256i m) {
    const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(p, m), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

EIGHT __m256i blendPairs(__m256i top, __m256i bottom, __m256i wx, __m256i wy) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i left = mix16(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero), wy);
    const __m256i right = mix16(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero), wy);
    return mix16(left, right, wx);
}

// Colours are premultiplied: no channel of `s` exceeds its alpha, so adding the target scaled by
// 255 - alpha stays within a byte and the 32-bit addition carries nothing into the next channel.
EIGHT void putEight(std::uint32_t* out, __m256i s) {
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    const __m256i full = _mm256_set1_epi32(255);
    if (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, full))) == 0xFFFFFFFFu) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), s);
        return;
    }
    // Per pixel within each half, as the source's pixels lie.
    const __m256i keep = _mm256_sub_epi32(full, alpha);
    const __m256i narrow = _mm256_packs_epi32(keep, keep);
    const __m256i doubled = _mm256_unpacklo_epi16(narrow, narrow);
    const __m256i keepLow = _mm256_unpacklo_epi32(doubled, doubled);
    const __m256i keepHigh = _mm256_unpackhi_epi32(doubled, doubled);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
    const __m256i under = _mm256_packus_epi16(scaled16(_mm256_unpacklo_epi8(d, zero), keepLow),
                                              scaled16(_mm256_unpackhi_epi8(d, zero), keepHigh));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_add_epi32(s, under));
}

} // namespace

bool hasEight() {
    // The processor is asked once and the answer kept, as this is called for every stretch.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Reads taps without checking bounds, so all four taps of every pixel in the range must lie inside
// the source.
__attribute__((target("avx2"))) int blendEights(std::uint32_t* out, const Sampler& sampler, Walk& walk, int from,
                                                int to, std::uint32_t alpha255) {
    const std::uint32_t* pixels = sampler.pixels;
    const std::ptrdiff_t width = sampler.width;
    const __m256i fade = _mm256_set1_epi16(static_cast<short>(alpha255));
    const __m256i weightMask = _mm256_set1_epi32(0xFF);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i rowStride = _mm256_set1_epi32(static_cast<int>(width));
    const __m256i stepU = _mm256_set1_epi32(walk.du * 8);
    const __m256i stepV = _mm256_set1_epi32(walk.dv * 8);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(walk.u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(walk.du)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(walk.v), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(walk.dv)));
    int x = from;
    for (; x + 8 <= to; x += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV)) {
        fetchAhead(sampler, walk);
        // Whole parts to offsets in the source, all at once.
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, FRACTION), rowStride),
                                            _mm256_srai_epi32(u, FRACTION));
        alignas(32) std::int32_t offset[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(offset), at);
        // Moved before the skip below, so that `walk` keeps step with `u` and `v` on empty
        // stretches too.
        walk.u += walk.du * 8;
        walk.v += walk.dv * 8;
        const auto tap = [&](int k) { return pixels + offset[k]; };
        const __m256i topLow = pairs(tap(0), tap(1), tap(4), tap(5));
        const __m256i topHigh = pairs(tap(2), tap(3), tap(6), tap(7));
        const __m256i bottomLow = pairs(tap(0) + width, tap(1) + width, tap(4) + width, tap(5) + width);
        const __m256i bottomHigh = pairs(tap(2) + width, tap(3) + width, tap(6) + width, tap(7) + width);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(topLow, topHigh), _mm256_or_si256(bottomLow, bottomHigh));
        if (_mm256_testz_si256(any, any)) {
            continue;
        }
        __m256i wxLow, wxHigh, wyLow, wyHigh;
        // The top eight bits of the fraction are the weight, 0 to 255.
        spread(_mm256_and_si256(_mm256_srli_epi32(u, FRACTION - 8), weightMask), wxLow, wxHigh);
        spread(_mm256_and_si256(_mm256_srli_epi32(v, FRACTION - 8), weightMask), wyLow, wyHigh);
        __m256i low = blendPairs(topLow, bottomLow, wxLow, wyLow);
        __m256i high = blendPairs(topHigh, bottomHigh, wxHigh, wyHigh);
        if (alpha255 != 255) {
            low = scaled16(low, fade);
            high = scaled16(high, fade);
        }
        putEight(out + x, _mm256_packus_epi16(low, high));
    }
    return x;
}

#else

bool hasEight() {
    return false;
}

int blendEights(std::uint32_t*, const Sampler&, Walk&, int from, int, std::uint32_t) {
    return from;
}

#endif

} // namespace runtime::bilinear
