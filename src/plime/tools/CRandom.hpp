#pragma once

#include <cstdint>

#include "runtime/events/Object.hpp"

namespace plime {

/// A seedable generator with its own state, so that a sequence repeats from its seed. The game reaches its shared
/// one as "tools.Random".
class CRandom final : public runtime::Object {
public:
    std::uint32_t seed() const { return m_seed; }
    /// Taken modulo 2^32 (the game writes the date in ms).
    void setSeed(double value);

    /// In [0, 1).
    double rand();
    /// From min to max, both included, for 0 <= min <= max.
    std::int32_t randInt(double min = 0, double max = 1);

private:
    std::uint32_t m_seed = 1;
};

} // namespace plime
