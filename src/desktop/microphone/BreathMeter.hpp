#pragma once

#include <cstdint>
#include <span>

namespace desktop {

/// Turns what a microphone hears into an activity level from 0 to 100 that a breath raises and a room does not. It
/// follows the room's noise floor, down at once and up slowly, and measures how far a window of samples stands
/// above it: steady noise (a fan, traffic, the microphone's own hiss) reads 0, a breath on the microphone, 15 dB or
/// more above the room, reads 30 and more. A noise that stays gets absorbed within about ten seconds.
class BreathMeter final {
public:
    /// Below this a microphone hears nothing at all.
    static constexpr double SILENCE_DB = -90;
    /// How far above the floor a sound must stand to count at all: the room's own swell stays under it.
    static constexpr double MARGIN_DB = 6;
    /// The rise above the margin that reads 100.
    static constexpr double RANGE_DB = 30;
    /// How fast the floor climbs towards a louder sound: a breath of a few seconds lifts it little.
    static constexpr double RISE_DB_PER_SECOND = 2;

    /// The level of the next window, which lasts `seconds`.
    double level(std::span<const std::int16_t> samples, double seconds);
    double floorDb() const { return m_floor; }

    /// The RMS of the samples in dB of full scale, at least SILENCE_DB.
    static double decibels(std::span<const std::int16_t> samples);

private:
    double m_floor = 0;
    bool m_started = false;
};

} // namespace desktop
