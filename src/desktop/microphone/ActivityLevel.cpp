/*
 * Averages the squares of the samples and maps the root, in decibels, linearly onto 0 to 100.
 */
#include "desktop/microphone/ActivityLevel.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

/// Below this a microphone hears only its own noise.
constexpr double FLOOR_DB = -60;
constexpr double FULL_SCALE = 32768;

} // namespace

double activityLevel(std::span<const std::int16_t> samples) {
    if (samples.empty()) {
        return 0;
    }
    double sum = 0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / FULL_SCALE;
    if (rms <= 0) {
        return 0;
    }
    // An RMS of 327.68 is 0.01 of full scale, or -40 dB, and (-40 + 60) / 60 * 100 gives about 33.
    return std::clamp((20 * std::log10(rms) - FLOOR_DB) / -FLOOR_DB * 100, 0.0, 100.0);
}

} // namespace desktop
