#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "client/progress/CSaveMJData.hpp"
#include "client/rules/CCommonRulesData.hpp"

namespace client {

/// The saved record of one mini-game kind, with a record per rule played.
struct CSaveGameplayData final {
    /// From a kind object of the save; a rule object without a text "id" is left out.
    static CSaveGameplayData parseObject(const nlohmann::json& object);
    static nlohmann::json getObjectSave(const CSaveGameplayData& gameplay);

    /// Records the game that has just ended, from the score state: zone and note counts, best time, win or loss,
    /// perfect axes (an axis equal to the rule's gauge maximum), then the rule's own record.
    void recordGame(const CCommonRulesData& rule);
    /// The rule's record of that game, made on its first game.
    void saveMJ(const std::string& kind, const CCommonRulesData& rule);

    std::string name;
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::int32_t perfect_social = 0;
    std::int32_t perfect_physic = 0;
    std::int32_t perfect_mental = 0;
    /// Lowest whole seconds of any game of the kind, won or lost; -1 for none yet.
    std::int32_t time = -1;
    /// Rule id → record; unset until the first.
    std::optional<std::map<std::string, CSaveMJData>> mj;
    std::int32_t note_slide = 0;
    /// Alarm-clock games stopped in the worst, middle and best zones.
    std::int32_t alarm_clock_zone1 = 0;
    std::int32_t alarm_clock_zone2 = 0;
    std::int32_t alarm_clock_zone3 = 0;
};

} // namespace client
