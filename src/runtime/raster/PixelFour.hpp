#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Arithmetic on four premultiplied pixels at a time, exactly as `pixel::scaled` and `pixel::over` work on one.
namespace runtime::pixel {

#if defined(__SSE2__)

/// Four 32-bit values, each spread over the four channels of its pixel: pixels 0 and 1 in `low`, 2 and 3 in `high`.
inline void spread(__m128i values, __m128i& low, __m128i& high) {
    const __m128i narrow = _mm_packs_epi32(values, values);
    const __m128i pairs = _mm_unpacklo_epi16(narrow, narrow);
    low = _mm_unpacklo_epi32(pairs, pairs);
    high = _mm_unpackhi_epi32(pairs, pairs);
}

/// p m / 255 rounded in 16-bit lanes, as `pixel::scaled` rounds.
inline __m128i scaled16(__m128i p, __m128i m) {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(p, m), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

/// Four pixels faded by `m16`, one 0..255 factor in every 16-bit lane.
inline __m128i scaledFour(__m128i p, __m128i m16) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(scaled16(_mm_unpacklo_epi8(p, zero), m16), scaled16(_mm_unpackhi_epi8(p, zero), m16));
}

/// Source over the four target pixels at `out`.
inline void overFour(std::uint32_t* out, __m128i s) {
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i full = _mm_set1_epi32(255);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, full)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), s);
        return;
    }
    __m128i keepLow, keepHigh;
    spread(_mm_sub_epi32(full, alpha), keepLow, keepHigh);
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    const __m128i under =
        _mm_packus_epi16(scaled16(_mm_unpacklo_epi8(d, zero), keepLow), scaled16(_mm_unpackhi_epi8(d, zero), keepHigh));
    // A word-wide add, as `pixel::over` adds.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi32(s, under));
}

#endif

} // namespace runtime::pixel
