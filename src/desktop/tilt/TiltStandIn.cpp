/*
 * Turns input offsets into target pulls around REST_Y; both kinds go through one TiltEaser, so
 * they share its reading and its time.
 */
#include "desktop/tilt/TiltStandIn.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Rescales what lies past the dead zone, so the result grows from 0 without a jump: 0.55 gives
// 0.45 / 0.9 = 0.5.
double beyondDeadZone(double offset) {
    const double clamped = std::clamp(offset, -1.0, 1.0);
    const double beyond =
        std::max(0.0, std::abs(clamped) - TiltStandIn::POINTER_DEAD) / (1 - TiltStandIn::POINTER_DEAD);
    return std::copysign(beyond, clamped);
}

} // namespace

platform::Acceleration TiltStandIn::keys(int across, int down, platform::Milliseconds now) {
    m_reading = m_easer.update(-across * KEY_TILT, REST_Y + down * KEY_TILT, now);
    return m_reading;
}

platform::Acceleration TiltStandIn::pointer(double x, double y, platform::Milliseconds now) {
    m_reading = m_easer.update(-beyondDeadZone(x) * POINTER_TILT, REST_Y + beyondDeadZone(y) * POINTER_TILT, now);
    return m_reading;
}

// Leaning right makes x negative, hence the sign: x = -0.03 gives 0.5.
double TiltStandIn::lean() const {
    return std::clamp(-m_reading.x / KEY_TILT, -1.0, 1.0);
}

} // namespace desktop
