/*
 * Gives elapsed time as fractional milliseconds from the steady clock, which changes to the system
 * time do not move, the date as whole milliseconds since the system clock's epoch, and random
 * numbers from one generator whose state advances with each draw.
 */
#include "desktop/clock/DesktopClock.hpp"

namespace desktop {

DesktopClock::DesktopClock() : m_start(std::chrono::steady_clock::now()), m_generator(std::random_device{}()) {}

platform::Milliseconds DesktopClock::now() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

std::int64_t DesktopClock::date() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double DesktopClock::random() {
    // uniform_real_distribution may round up to its bound; the interface promises [0, 1).
    double value = m_uniform(m_generator);
    while (value >= 1.0) {
        value = m_uniform(m_generator);
    }
    return value;
}

} // namespace desktop
