#pragma once

#include <cstdint>
#include <vector>

#include "plime/tools/CRandom.hpp"

namespace plime {

/// Draws the indices 0 to n - 1 in a seeded order, each once. Not a uniform shuffle: a drawn index passes its turn
/// to the next free one.
class CRandomVector final {
public:
    /// A seed of 0 takes the ms since start-up, from the current runtime.
    explicit CRandomVector(std::int32_t n, double seed = 0);

    /// The next index, or -1 once all are drawn.
    std::int32_t rand();
    void resetRandom();
    void setSeed(double seed) { m_random.setSeed(seed); }
    void changeBooleanInVector(std::int32_t index);

private:
    std::int32_t m_max;
    std::vector<bool> m_vector;
    CRandom m_random;
};

} // namespace plime
