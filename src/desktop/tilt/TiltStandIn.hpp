#pragma once

#include "desktop/tilt/TiltEaser.hpp"
#include "platform/Clock.hpp"
#include "platform/Tilt.hpp"

namespace desktop {

/// The readings of a device held in both hands and tipped towards the player, which the arrow keys or the pointer
/// lean. At rest the bottom edge is down (y = `REST_Y`) and nothing pulls sideways, so that a game that follows the
/// direction of the pull (x over the length of x and y) stands still; a key leans it only a little, so that a
/// player who lets go 250 ms late still stops where they meant to. The right arrow, or the pointer right of the
/// middle, reads as the left edge going down (x below 0): what the plank game slides to the right.
class TiltStandIn final {
public:
    static constexpr double REST_Y = 0.6;
    /// A held arrow: a tenth of the pull goes sideways.
    static constexpr double KEY_TILT = 0.06;
    /// The pointer at an edge of the picture leans twice as far as a key; it is still in the middle fifth.
    static constexpr double POINTER_TILT = 0.12;
    static constexpr double POINTER_DEAD = 0.1;

    /// `across` and `down` are -1, 0 or 1: the arrows held, right and down counting positive.
    platform::Acceleration keys(int across, int down, platform::Milliseconds now);
    /// `x` and `y` from -1 to 1: the pointer's offset from the middle of the picture, in halves of its size.
    platform::Acceleration pointer(double x, double y, platform::Milliseconds now);
    /// Where a hint's dot leans, from -1 (a left arrow held) to 1 (a right one).
    double lean() const;

private:
    TiltEaser m_easer;
    platform::Acceleration m_reading;
};

} // namespace desktop
