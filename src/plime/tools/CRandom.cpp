/*
 * Runs a linear congruential generator whose whole state is the seed: a draw replaces it with the
 * next state and returns that divided by the modulus.
 */
#include "plime/tools/CRandom.hpp"

#include <cmath>

#include "plime/tools/Convert.hpp"

namespace plime {

namespace {
constexpr std::uint64_t MULTIPLIER = 9301;
constexpr std::uint64_t INCREMENT = 49297;
constexpr std::uint64_t MODULUS = 233280;
} // namespace

void CRandom::setSeed(double value) {
    m_seed = toUint32(value);
}

double CRandom::rand() {
    // The product needs up to 46 bits before the reduction.
    m_seed = static_cast<std::uint32_t>((m_seed * MULTIPLIER + INCREMENT) % MODULUS);
    // From seed 1: 9301 + 49297 = 58598, which gives about 0.251.
    return static_cast<double>(m_seed) / static_cast<double>(MODULUS);
}

std::int32_t CRandom::randInt(double min, double max) {
    // The added 1 makes max reachable: for 1 to 6, a draw of 0.25 gives 1 + 0.25 * 6 = 2.5, so 2.
    return toInt32(min + rand() * (max + 1 - min));
}

} // namespace plime
