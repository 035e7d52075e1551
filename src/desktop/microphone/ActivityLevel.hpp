#pragma once

#include <cstdint>
#include <span>

namespace desktop {

/// How loud these samples are, from 0 to 100: their RMS on a decibel scale, from silence at -60 dBFS to full scale.
double activityLevel(std::span<const std::int16_t> samples);

} // namespace desktop
