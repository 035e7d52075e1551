#include "support/HeadlessClock.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace headless {

namespace {
// The top 53 bits fill a double's mantissa exactly, so the result is below 1 on every library.
constexpr int MANTISSA_BITS = 53;
} // namespace

std::int64_t HeadlessClock::date() const {
    return m_epoch + static_cast<std::int64_t>(std::floor(m_now));
}

double HeadlessClock::random() {
    return std::ldexp(static_cast<double>(m_random() >> (64 - MANTISSA_BITS)), -MANTISSA_BITS);
}

void HeadlessClock::advanceTo(platform::Milliseconds when) {
    if (when < m_now) {
        throw std::logic_error("the clock cannot go back from " + std::to_string(m_now) + " to " +
                               std::to_string(when) + " ms");
    }
    m_now = when;
}

} // namespace headless
