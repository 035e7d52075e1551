#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "client/progress/CSaveDayData.hpp"
#include "client/progress/CSaveGameplayData.hpp"
#include "plime/Singletons.hpp"

namespace client {

/// The player's progress in memory: a record per day ended and per mini-game kind played.
class CSaveManager final : public plime::Singleton<CSaveManager> {
public:
    using Days = std::map<std::string, CSaveDayData>;
    using Gameplays = std::map<std::string, CSaveGameplayData>;

    /// Unset while empty.
    const std::optional<Days>& saveDays() const { return m_saveDays; }
    const std::optional<Gameplays>& saveGameplays() const { return m_saveGameplays; }
    /// The sum of every day's best points.
    std::int32_t getScoreAllDay() const;

private:
    std::optional<Days> m_saveDays;
    std::optional<Gameplays> m_saveGameplays;
};

} // namespace client
