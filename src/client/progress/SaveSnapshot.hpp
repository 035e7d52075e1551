#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CSaveDayData.hpp"
#include "client/progress/CSaveGameplayData.hpp"
#include "client/social/CGoogleAnalytics.hpp"

namespace client {

/// Everything a save file restores, read whole before any of it is used, so that a save that fails halfway
/// changes nothing.
struct SaveSnapshot final {
    /// Nothing when the save's shape is wrong; unusable values within take their defaults.
    static std::optional<SaveSnapshot> read(const nlohmann::json& save);

    std::map<std::string, CSaveDayData> days;
    std::map<std::string, CSaveGameplayData> gameplays;
    std::optional<std::map<std::string, std::int32_t>> bonusBalanceZone;
    std::optional<CAchievementManager::Won> achievements;
    bool showCredits = false;
    bool connectFB = false;
    std::int32_t nbFriends = 0;
    std::int32_t sound = 0;
    std::optional<bool> microphone;
    std::optional<std::vector<CGoogleAnalytics::Entry>> trackers;
};

} // namespace client
