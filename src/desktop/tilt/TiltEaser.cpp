#include "desktop/tilt/TiltEaser.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

platform::Acceleration TiltEaser::update(double x, double y, platform::Milliseconds now) {
    const platform::Milliseconds elapsed = m_started ? std::max(0.0, now - m_last) : 0;
    m_started = true;
    m_last = now;
    const double follow = 1 - std::exp(-elapsed / EASE);
    m_reading.x += (x - m_reading.x) * follow;
    m_reading.y += (y - m_reading.y) * follow;
    // The rest of gravity goes through the screen, as for a device that lies face up.
    m_reading.z = -std::sqrt(std::max(0.0, 1 - m_reading.x * m_reading.x - m_reading.y * m_reading.y));
    return m_reading;
}

} // namespace desktop
