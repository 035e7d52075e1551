#pragma once

#include <cstdint>
#include <cstring>

namespace runtime {

/// Folds `value` into `hash`, for telling whether what an item draws changed since the last frame.
inline std::uint64_t mixLook(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

/// The bits of `value`, so that any change of a placement or a colour shows.
inline std::uint64_t mixLook(std::uint64_t hash, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return mixLook(hash, bits);
}

} // namespace runtime
