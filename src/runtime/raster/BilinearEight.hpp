#pragma once

#include <cstdint>

#include "runtime/raster/BilinearRow.hpp"

namespace runtime::bilinear {

/// The processor runs AVX2.
bool hasEight();
/// Pixels [from, from + 8 k) of `blendInside` eight at a time with AVX2, in the same fixed point, so exact to the bit;
/// returns where it stopped and moves `walk` there. Only where `hasEight()`.
int blendEights(std::uint32_t* out, const Sampler& sampler, Walk& walk, int from, int to, std::uint32_t alpha255);

} // namespace runtime::bilinear
