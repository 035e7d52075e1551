#pragma once

#include <cstdint>
#include <random>

#include "platform/Clock.hpp"

namespace headless {

/// Virtual time from 0, which moves only when told to: by HeadlessInput::wait() or by advance().
class HeadlessClock final : public platform::Clock {
public:
    /// Monday 2 September 2024, 08:00 UTC: a school morning, the same on every run.
    static constexpr std::int64_t DEFAULT_EPOCH = 1725264000000;
    static constexpr std::uint64_t DEFAULT_SEED = 20240902;

    platform::Milliseconds now() const override { return m_now; }
    bool isVirtual() const override { return true; }
    /// The epoch plus the virtual time.
    std::int64_t date() const override;
    double random() override;

    /// Throws std::logic_error rather than go back.
    void advanceTo(platform::Milliseconds when);
    void advance(platform::Milliseconds by) { advanceTo(m_now + by); }
    /// The date at virtual time 0.
    void setEpoch(std::int64_t millisecondsSince1970) { m_epoch = millisecondsSince1970; }
    /// Restarts the sequence of random().
    void setSeed(std::uint64_t seed) { m_random.seed(seed); }

private:
    platform::Milliseconds m_now = 0;
    std::int64_t m_epoch = DEFAULT_EPOCH;
    std::mt19937_64 m_random{DEFAULT_SEED};
};

} // namespace headless
