#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "client/rules/CVariablesBalance.hpp"
#include "plime/Singletons.hpp"

namespace client {

/// The one record of scores: the current mini-game's points on the three axes, the day's, the all-days total, and
/// the balance bonus that rewards a day whose axes stay close. Views, the gauge, the day and the save read and
/// write its fields directly.
class CScoreClient final : public plime::Singleton<CScoreClient> {
public:
    /// Where the day's axes stand among the balance steps: `zone` is the first step whose threshold the distance
    /// does not pass, `length` - 1 when none.
    struct ZoneBalance {
        std::int32_t length = 0;
        std::int32_t zone = 0;
    };

    /// Throws on a second construction.
    CScoreClient();

    /// At a day's start and restart: the day's axes and total to 0, `coefTime` 0, `scaleGaugeTime` 1.
    void resetScoreDay();
    /// At a mini-game's start: not won, no axis scored yet (-1), no time, no note passed.
    void start();
    void setScoreTotal();
    /// Multiplies the day total by its balance coefficient, counts the zone reached, and returns the bonus. Needs
    /// `variablesBalance`, as `getZoneBalance` does; without it both log an error and change nothing.
    std::int32_t bonusBalance();
    ZoneBalance getZoneBalance() const;

    bool win = false;
    std::int32_t scorePhysic = 0;
    std::int32_t scoreMental = 0;
    std::int32_t scoreSocial = 0;
    std::int32_t scoreTotal = 0;
    std::int32_t scorePhysic_ingame = 0;
    std::int32_t scoreMental_ingame = 0;
    std::int32_t scoreSocial_ingame = 0;
    /// Whole seconds of the current mini-game.
    std::int32_t time = 0;
    std::optional<CVariablesBalance> variablesBalance;
    std::int32_t scoreAllDay = 0;
    double coefTime = std::numeric_limits<double>::quiet_NaN();
    double scaleGaugeTime = std::numeric_limits<double>::quiet_NaN();
    std::int32_t noteSlide = 0;
    /// "zone1".."zone5" → times reached; unset until the first count.
    std::optional<std::map<std::string, std::int32_t>> bonusBalanceZone;

private:
    /// |physic - mental| + |physic - social|: the physic axis is the pivot.
    std::int64_t distance() const;
    /// The first step index whose threshold holds the distance, when any.
    std::optional<std::size_t> stepReached() const;
};

} // namespace client
