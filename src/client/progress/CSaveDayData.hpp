#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace client {

/// The saved progress of one day that has ended at least once.
struct CSaveDayData final {
    static constexpr std::int32_t MAX_STARS = 3;

    /// From a day object of the save; out-of-range values (99 stars, a negative score) take their defaults.
    static CSaveDayData parseObject(const nlohmann::json& object);
    static nlohmann::json getObjectSave(const CSaveDayData& day);

    /// Best day total, and the stars that came with it.
    std::int32_t point = 0;
    std::int32_t stars = 0;
    /// Set once the day earns a star; never cleared but by a progress reset.
    bool organUnlock = false;
    /// The unlock dance was shown; in memory only.
    bool organShow = false;
    std::string id;
    /// The last day end raised `point`; in memory only.
    bool highscore = false;
};

} // namespace client
