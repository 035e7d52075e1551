#pragma once

#include "platform/Clock.hpp"
#include "platform/Tilt.hpp"

namespace desktop {

/// Turns the stand-ins' abrupt targets (a key held, then released) into the smooth reading of a device being tilted
/// and laid back.
class TiltEaser final {
public:
    /// How quickly the reading follows: after this long it has gone two thirds of the way.
    static constexpr platform::Milliseconds EASE = 120;

    /// `x` and `y` are where the reading should go, in units of gravity; z follows from them.
    platform::Acceleration update(double x, double y, platform::Milliseconds now);

private:
    platform::Acceleration m_reading{0, 0, -1};
    platform::Milliseconds m_last = 0;
    bool m_started = false;
};

} // namespace desktop
