#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace client {

/// The saved record of one mini-game rule, such as "runner_4".
struct CSaveMJData final {
    static CSaveMJData parseObject(const nlohmann::json& object);
    static nlohmann::json getObjectSave(const CSaveMJData& mj);

    /// Records one game: bests raised, a win or a loss counted. Scores of -1 (axis not scored) count as 0.
    void record(bool won, std::int32_t seconds, std::int32_t social, std::int32_t physic, std::int32_t mental);

    std::string id;
    std::string gameplay;
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::int32_t highScore_social = 0;
    std::int32_t highScore_physic = 0;
    std::int32_t highScore_mental = 0;
    /// Best sum of the three axes in one game.
    std::int32_t highScore = 0;
    /// Lowest whole seconds of any game; -1 for none yet.
    std::int32_t time = -1;
};

} // namespace client
