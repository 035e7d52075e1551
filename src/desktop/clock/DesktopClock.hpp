#pragma once

#include <chrono>
#include <random>

#include "platform/Clock.hpp"

namespace desktop {

/// The steady clock from construction, the system's date, and a generator seeded by the system.
class DesktopClock final : public platform::Clock {
public:
    DesktopClock();

    platform::Milliseconds now() const override;
    std::int64_t date() const override;
    double random() override;

private:
    std::chrono::steady_clock::time_point m_start;
    std::mt19937_64 m_generator;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

} // namespace desktop
