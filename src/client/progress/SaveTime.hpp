#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace client {

/// Best times of the save: the lowest whole seconds, -1 while there is none.
struct SaveTime final {
    static constexpr std::int32_t NONE = -1;

    /// A missing or unreadable "time" is no best time, not 0, which no game could beat and which would win the
    /// fastest trophies outright.
    static std::int32_t read(const nlohmann::json& object);
    static std::int32_t best(std::int32_t stored, std::int32_t seconds) {
        return stored == NONE || seconds < stored ? seconds : stored;
    }
};

} // namespace client
