#pragma once

#include <cstddef>
#include <cstdint>

namespace runtime::bilinear {

/// Source coordinates are fixed point with this many bits of fraction.
constexpr int FRACTION = 16;

/// Premultiplied source pixels, rows `width` apart.
struct Sampler {
    const std::uint32_t* pixels;
    int width;
    int height;

    /// 0 outside the source.
    std::uint32_t tap(int x, int y) const;
    /// At fixed-point source coordinates whose whole part names the top-left of the four taps; taps outside count as
    /// transparent.
    std::uint32_t sample(std::int32_t u, std::int32_t v) const;
};

/// Fixed-point source coordinates of a target pixel, and their steps from one pixel to the next along a row.
struct Walk {
    std::int32_t u;
    std::int32_t v;
    std::int32_t du;
    std::int32_t dv;

    std::int64_t uAt(int steps) const { return u + std::int64_t{du} * steps; }
    std::int64_t vAt(int steps) const { return v + std::int64_t{dv} * steps; }
};

/// All four taps at (u, v) lie inside the source.
inline bool fourInside(std::int64_t u, std::int64_t v, int width, int height) {
    return u >= 0 && v >= 0 && (u >> FRACTION) < width - 1 && (v >> FRACTION) < height - 1;
}

/// Blends target pixels [from, to) of `out`, `walk` at `from`, faded by `alpha255`, where every sample has all four
/// taps inside: the bulk of a turned drawing, eight or four pixels at a time as the processor allows.
void blendInside(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to, std::uint32_t alpha255);
/// How many pixels at a time. Each gives exactly what the others give.
enum class Lanes { One, Four, Eight };
/// `blendInside` at most that many at a time, fewer where the processor lacks them.
void blendInsideAs(Lanes lanes, std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to,
                   std::uint32_t alpha255);
/// A turned walk crosses rows, which the hardware does not foresee: asks for what comes a few pixels on. Only an
/// address is formed, never read through, so it may lie past the source.
inline void fetchAhead(const Sampler& sampler, const Walk& walk) {
    // Enough pixels ahead to hide a trip to memory.
    constexpr std::int32_t ahead = 24;
    const auto base = reinterpret_cast<std::uintptr_t>(sampler.pixels);
    const std::ptrdiff_t width = sampler.width;
    const std::ptrdiff_t at =
        ((walk.v + walk.dv * ahead) >> FRACTION) * width + ((walk.u + walk.du * ahead) >> FRACTION);
    __builtin_prefetch(reinterpret_cast<const void*>(base + static_cast<std::uintptr_t>(at) * 4));
    __builtin_prefetch(reinterpret_cast<const void*>(base + static_cast<std::uintptr_t>(at + width) * 4));
}
/// The same, one pixel at a time. Gives exactly what `blendInside` gives.
void blendInsideSingly(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to, std::uint32_t alpha255);
/// Pixels [from, to) near the source's edges, where taps may fall outside it.
void blendEdge(std::uint32_t* out, const Sampler& sampler, Walk walk, int from, int to, std::uint32_t alpha255);

} // namespace runtime::bilinear
