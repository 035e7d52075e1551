/*
 * Blends a bitmap at a whole-pixel offset, row by row. `blendCopy` uses the ink bands, when they
 * fit the source, to split each row into a left part, an opaque middle and a right part; the
 * middle is copied or faded as one colour, and the sides go through the general row helpers. Those
 * helpers take blocks of four pixels where SSE2 exists, and a plain loop finishes the rest, or
 * does the whole row without it.
 */
#include "runtime/raster/CopyBlend.hpp"

#include <algorithm>
#include <cstring>

#include "runtime/raster/Pixel.hpp"
#include "runtime/raster/PixelFour.hpp"

namespace runtime {
namespace {

void blendRow(std::uint32_t* out, const std::uint32_t* in, int count) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time tell an opaque block, which is stored, from an empty one, which is skipped.
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i a = _mm_and_si128(s, alphaBits);
        // An equal lane compares to all ones, so a mask of 0xFFFF means all four pixels are
        // opaque. A block that mixes opaque, clear and partial pixels falls through to `overFour`.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaBits)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), s);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) != 0xFFFF) {
            pixel::overFour(out + x, s);
        }
    }
#endif
    // With a count of 10, the blocks above took 8 pixels and this takes the last 2.
    for (; x < count; ++x) {
        const std::uint32_t s = in[x];
        const std::uint32_t a = pixel::alpha(s);
        if (a == 255) {
            out[x] = s;
        } else if (s != 0) {
            out[x] = pixel::over(s, out[x]);
        }
    }
}

void fadeRow(std::uint32_t* out, const std::uint32_t* in, int count, std::uint32_t alpha255) {
    int x = 0;
#if defined(__SSE2__)
    // A dimmer fades a whole screen of pixels: four at a time, empty blocks skipped.
    const __m128i fade = _mm_set1_epi16(static_cast<short>(alpha255));
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) != 0xFFFF) {
            pixel::overFour(out + x, pixel::scaledFour(s, fade));
        }
    }
#endif
    for (; x < count; ++x) {
        if (in[x] != 0) {
            out[x] = pixel::over(pixel::scaled(in[x], alpha255), out[x]);
        }
    }
}

/// `fadeRow` over source pixels all of the colour whose faded value is `faded`.
void fadeFlatRow(std::uint32_t* out, int count, std::uint32_t faded) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(static_cast<int>(faded));
    for (; x + 4 <= count; x += 4) {
        pixel::overFour(out + x, s);
    }
#endif
    for (; x < count; ++x) {
        out[x] = pixel::over(faded, out[x]);
    }
}

} // namespace

void blendCopy(const PixelView& target, const Image& source, int left, int top, std::uint32_t alpha255,
               const PixelClip& area, const InkBands* ink) {
    // The band count has to equal the source height divided by `ROWS`, rounded up. Ink that does
    // not match is ignored, which costs time but not correctness, as its spans could call clear
    // pixels opaque.
    if (ink != nullptr && ink->count() != (source.height() + InkBands::ROWS - 1) / InkBands::ROWS) {
        ink = nullptr;
    }
    // Source columns of the area: with `area.x` 30, `left` 20 and a width of 50, they run from 10
    // to 60.
    const int from = area.x - left;
    const int to = from + area.width;
    for (int y = area.y; y < area.bottom(); ++y) {
        std::uint32_t* out = target.row(y) + area.x;
        const std::uint32_t* in = source.row(y - top) + from;
        // The row's opaque columns, counted from `from`.
        int solidLeft = area.width;
        // Without ink both bounds stay at the row's end, so the left part is the entire row and
        // the other two are empty.
        int solidRight = area.width;
        if (ink != nullptr) {
            const InkBands::Span& opaque = ink->opaqueIn((y - top) / InkBands::ROWS);
            // With columns 10 to 60, an opaque span of 5 to 40 becomes 0 to 30. A span of 70 to 90
            // clamps to 50 on both sides, leaving an empty middle.
            solidLeft = std::clamp(opaque.left, from, to) - from;
            solidRight = std::max(solidLeft, std::clamp(opaque.right, from, to) - from);
        }
        if (alpha255 != 255) {
            // Opaque columns alone are not enough when fading: one faded value can stand for the
            // middle only if its pixels share a colour.
            if (ink == nullptr || !ink->flat()) {
                fadeRow(out, in, area.width, alpha255);
                continue;
            }
            // A dimmer: its opaque middle is one colour, faded once.
            fadeRow(out, in, solidLeft, alpha255);
            fadeFlatRow(out + solidLeft, solidRight - solidLeft, pixel::scaled(ink->flatColor(), alpha255));
            fadeRow(out + solidRight, in + solidRight, area.width - solidRight, alpha255);
            continue;
        }
        blendRow(out, in, solidLeft);
        // At full alpha an opaque pixel simply replaces the target, so copying equals blending.
        // `solidRight` is never below `solidLeft`, which keeps the unsigned length from wrapping,
        // and the two bitmaps must not overlap.
        std::memcpy(out + solidLeft, in + solidLeft, static_cast<std::size_t>(solidRight - solidLeft) * 4);
        blendRow(out + solidRight, in + solidRight, area.width - solidRight);
    }
}

} // namespace runtime
