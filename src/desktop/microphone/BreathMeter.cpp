/*
 * Measures each window in decibels against a floor kept from call to call, so windows must come in
 * the order they were heard.
 */
#include "desktop/microphone/BreathMeter.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr double FULL_SCALE = 32768;

} // namespace

double BreathMeter::decibels(std::span<const std::int16_t> samples) {
    if (samples.empty()) {
        return SILENCE_DB;
    }
    double sum = 0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / FULL_SCALE;
    // The lower limit keeps the floor finite: from minus infinity it could never climb back.
    return rms > 0 ? std::max(20 * std::log10(rms), SILENCE_DB) : SILENCE_DB;
}

double BreathMeter::level(std::span<const std::int16_t> samples, double seconds) {
    const double db = decibels(samples);
    // The first window becomes the floor, whatever its loudness, and so reads 0.
    if (!m_started || db < m_floor) {
        m_started = true;
        m_floor = db;
    } else {
        // From a floor of -50, a window of 0.1 s at -32 lifts it to -49.8 and reads (17.8 - 6) /
        // 30 * 100, about 39.
        m_floor = std::min(db, m_floor + RISE_DB_PER_SECOND * seconds);
    }
    return std::clamp((db - m_floor - MARGIN_DB) / RANGE_DB * 100, 0.0, 100.0);
}

} // namespace desktop
