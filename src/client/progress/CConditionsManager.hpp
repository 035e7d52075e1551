#pragma once

#include <optional>
#include <string>
#include <utility>

#include "client/progress/CAchievementData.hpp"

namespace client {

/// Whether one trophy condition holds, against the saved progress, the balance counts and the player data.
class CConditionsManager final {
public:
    static bool checkConditions(const CAchievementData::Condition& condition);
    /// The (name, text) pair of that attribute, when the condition carries it.
    static std::optional<std::pair<std::string, std::string>> searchConditions(
        const CAchievementData::Condition& condition, const std::string& name);
};

} // namespace client
