/*
 * Samples a source picture along one target row in fixed point and blends the result over that
 * row. Stretches whose taps all lie inside the source are read directly, by the widest loop
 * available first and then by narrower ones for the remainder. Stretches at the border go through
 * a sampler that checks each tap and counts those outside as transparent. All loops advance the
 * same kind of walk, a source coordinate and its step per target pixel, and leave the target
 * untouched where the sample is zero.
 */
#include "runtime/raster/BilinearRow.hpp"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/raster/BilinearEight.hpp"
#include "runtime/raster/Pixel.hpp"
#include "runtime/raster/PixelFour.hpp"

namespace runtime::bilinear {
namespace {

/// (a (256 - w) + b w) / 256 on every channel, w in 0..256.
[[maybe_unused]] inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t keep = 256 - w;
    // Two channels are worked on in one word, each with eight spare bits above it; a product sum
    // is at most 255 * 256, so none spills into its neighbour.
    const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    // Alpha and green were shifted down by 8 before multiplying, so their results already stand in
    // the right place and need only the mask.
    const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// The top eight bits of the fraction. Negative coordinates work too, as the whole part is rounded
// down: -0.25 lies in column -1 with weight 192, three quarters of the way to column 0.
std::uint32_t weightOf(std::int32_t coordinate) {
    return (static_cast<std::uint32_t>(coordinate) >> (FRACTION - 8)) & 0xFF;
}

/// Two neighbours on each of two rows.
std::uint32_t blendTaps(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t wx, std::uint32_t wy) {
#if defined(__SSE2__)
    // Eight 16-bit lanes hold two pixels: one multiply blends both columns between the rows.
    std::uint64_t upper, lower;
    // Loads both neighbours at once, whatever their alignment.
    std::memcpy(&upper, top, sizeof upper);
    std::memcpy(&lower, bottom, sizeof lower);
    // Empty corners of a drawing cost no arithmetic.
    if ((upper | lower) == 0) {
        return 0;
    }
    // So do the flat insides of cartoon shapes.
    if (upper == lower && static_cast<std::uint32_t>(upper) == static_cast<std::uint32_t>(upper >> 32)) {
        // Equal taps give the same colour at any weights, since the two weights add up to 256.
        return top[0];
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(upper)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(lower)), zero);
    const auto keepY = static_cast<short>(256 - wy);
    const auto takeY = static_cast<short>(wy);
    __m128i column =
        _mm_add_epi16(_mm_mullo_epi16(a, _mm_set1_epi16(keepY)), _mm_mullo_epi16(b, _mm_set1_epi16(takeY)));
    // Brought back to 0..255 here, because the column weights need the full 16 bits again.
    column = _mm_srli_epi16(column, 8);
    const auto keepX = static_cast<short>(256 - wx);
    const auto takeX = static_cast<short>(wx);
    // The lanes are listed from the highest down: the right pixel, in the upper half, takes wx and
    // the left one the rest.
    column = _mm_mullo_epi16(column, _mm_set_epi16(takeX, takeX, takeX, takeX, keepX, keepX, keepX, keepX));
    // Shifting by eight bytes lays the right pixel over the left one, so that the low four lanes
    // hold the sum of both.
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(column, _mm_srli_si128(column, 8)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0) {
        return 0;
    }
    return lerp(lerp(top[0], top[1], wx), lerp(bottom[0], bottom[1], wx), wy);
#endif
}

// Opacity is tested after the fade: an opaque sample replaces the target only when it is not
// faded.
inline void put(std::uint32_t& out, std::uint32_t s, std::uint32_t alpha255) {
    if (alpha255 != 255) {
        s = pixel::scaled(s, alpha255);
    }
    out = pixel::alpha(s) == 255 ? s : pixel::over(s, out);
}

#if defined(__SSE2__)

// Reads eight bytes, the pixel and its right neighbour, so both must lie in the source.
__m128i loadPair(const std::uint32_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

/// (a (256 - w) + b w) / 256 in 16-bit lanes, as `blendTaps` rounds.
__m128i mix16(__m128i a, __m128i b, __m128i w) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, w)), 8);
}

/// Two pixels from their taps, each register holding the left taps of pixels i and i + 1 in its low half, the right
/// ones in its high half.
__m128i blendTwo(__m128i top, __m128i bottom, __m128i wx, __m128i wy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i left = mix16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), wy);
    const __m128i right = mix16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), wy);
    return mix16(left, right, wx);
}

/// Pixels [from, from + 4 k) four at a time; returns where it stopped.
int blendFours(std::uint32_t* out, const Sampler& sampler, Walk& walk, int from, int to, std::uint32_t alpha255) {
    const std::uint32_t* pixels = sampler.pixels;
    const std::ptrdiff_t width = sampler.width;
    const auto fade = _mm_set1_epi16(static_cast<short>(alpha255));
    const auto weightMask = _mm_set1_epi32(0xFF);
    const __m128i stepU = _mm_set1_epi32(walk.du * 4);
    const __m128i stepV = _mm_set1_epi32(walk.dv * 4);
    // The registers serve only the weights; addresses are worked out from `walk`. Both must
    // advance by four pixels per step to stay together.
    __m128i u = _mm_setr_epi32(walk.u, walk.u + walk.du, walk.u + 2 * walk.du, walk.u + 3 * walk.du);
    __m128i v = _mm_setr_epi32(walk.v, walk.v + walk.dv, walk.v + 2 * walk.dv, walk.v + 3 * walk.dv);
    int x = from;
    for (; x + 4 <= to; x += 4, u = _mm_add_epi32(u, stepU), v = _mm_add_epi32(v, stepV)) {
        fetchAhead(sampler, walk);
        const auto tapAt = [&](int k) {
            return pixels + ((walk.v + walk.dv * k) >> FRACTION) * width + ((walk.u + walk.du * k) >> FRACTION);
        };
        const std::uint32_t* t0 = tapAt(0);
        const std::uint32_t* t1 = tapAt(1);
        const std::uint32_t* t2 = tapAt(2);
        const std::uint32_t* t3 = tapAt(3);
        // `tapAt` reads `walk` by reference, so the four addresses must be taken before this; and
        // it must come before the skip below, or empty stretches would leave `walk` behind.
        walk.u += walk.du * 4;
        walk.v += walk.dv * 4;
        const __m128i top01 = _mm_unpacklo_epi32(loadPair(t0), loadPair(t1));
        const __m128i top23 = _mm_unpacklo_epi32(loadPair(t2), loadPair(t3));
        const __m128i bottom01 = _mm_unpacklo_epi32(loadPair(t0 + width), loadPair(t1 + width));
        const __m128i bottom23 = _mm_unpacklo_epi32(loadPair(t2 + width), loadPair(t3 + width));
        const __m128i any = _mm_or_si128(_mm_or_si128(top01, top23), _mm_or_si128(bottom01, bottom23));
        // Empty stretches of a drawing cost no arithmetic.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF) {
            continue;
        }
        __m128i wxLow, wxHigh, wyLow, wyHigh;
        pixel::spread(_mm_and_si128(_mm_srli_epi32(u, FRACTION - 8), weightMask), wxLow, wxHigh);
        pixel::spread(_mm_and_si128(_mm_srli_epi32(v, FRACTION - 8), weightMask), wyLow, wyHigh);
        __m128i low = blendTwo(top01, bottom01, wxLow, wyLow);
        __m128i high = blendTwo(top23, bottom23, wxHigh, wyHigh);
        if (alpha255 != 255) {
            low = pixel::scaled16(low, fade);
            high = pixel::scaled16(high, fade);
        }
        pixel::overFour(out + x, _mm_packus_epi16(low, high));
    }
    return x;
}

#endif

} // namespace

// A negative coordinate turns into a huge unsigned one, so a single comparison checks both ends of
// each range.
std::uint32_t Sampler::tap(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
                   static_cast<unsigned>(y) < static_cast<unsigned>(height)
               ? pixels[static_cast<std::size_t>(y) * width + x]
               : 0;
}

std::uint32_t Sampler::sample(std::int32_t u, std::int32_t v) const {
    const int x = u >> FRACTION;
    const int y = v >> FRACTION;
    const std::uint32_t wx = weightOf(u);
    const std::uint32_t wy = weightOf(v);
    // One less than the size, because the taps at x + 1 and y + 1 are read as well.
    if (static_cast<unsigned>(x) < static_cast<unsigned>(width - 1) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(height - 1)) {
        const std::uint32_t* top = pixels + static_cast<std::size_t>(y) * width + x;
        return blendTaps(top, top + width, wx, wy);
    }
    // Border taps are gathered one by one into two rows of two. At x = -1 the left taps are
    // transparent and only column 0 counts, by its weight, which gives the edge a soft ramp.
    const std::uint32_t pair[4] = {tap(x, y), tap(x + 1, y), tap(x, y + 1), tap(x + 1, y + 1)};
    return blendTaps(pair, pair + 2, wx, wy);
}

// Expects every tap inside the source, as nothing is checked here. It handles any length, and so
// finishes what the wider loops leave over.
void blendInsideSingly(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to,
                       std::uint32_t alpha255) {
    const std::uint32_t* pixels = sampler.pixels;
    const std::ptrdiff_t width = sampler.width;
    for (int x = from; x < to; ++x, walk.u += walk.du, walk.v += walk.dv) {
        fetchAhead(sampler, walk);
        const std::uint32_t* top = pixels + (walk.v >> FRACTION) * width + (walk.u >> FRACTION);
        if (const std::uint32_t s = blendTaps(top, top + width, weightOf(walk.u), weightOf(walk.v)); s != 0) {
            put(out[x], s, alpha255);
        }
    }
}

void blendInside(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to, std::uint32_t alpha255) {
    blendInsideAs(hasEight() ? Lanes::Eight : Lanes::Four, out, sampler, walk, from, to, alpha255);
}

// Each wide loop takes `walk` by reference and returns where it stopped, so the next goes on from
// there. With eight lanes, 23 pixels are split into 16, then 4, then 3 singly. Asking for eight
// where AVX2 is absent falls through to four.
void blendInsideAs(Lanes lanes, std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to,
                   std::uint32_t alpha255) {
    if (lanes == Lanes::Eight && hasEight()) {
        from = blendEights(out, sampler, walk, from, to, alpha255);
    }
#if defined(__SSE2__)
    if (lanes != Lanes::One) {
        from = blendFours(out, sampler, walk, from, to, alpha255);
    }
#endif
    blendInsideSingly(out, sampler, walk, from, to, alpha255);
}

// Slower than the inside loops but free to run past the source on any side, since `sample` checks
// the taps for every pixel.
void blendEdge(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to, std::uint32_t alpha255) {
    for (int x = from; x < to; ++x, walk.u += walk.du, walk.v += walk.dv) {
        if (const std::uint32_t s = sampler.sample(walk.u, walk.v); s != 0) {
            put(out[x], s, alpha255);
        }
    }
}

} // namespace runtime::bilinear
