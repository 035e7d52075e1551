#pragma once

#include "client/minigames/common/Pilot.hpp"

namespace client {

/// Stops the needle in the best zone: a finger on the clock, lifted when the needle is under it.
class AlarmClockPilot final : public Pilot {
public:
    /// The frame labels of the best zone start so.
    static constexpr const char* BEST_ZONE = "zone_cool";

    using Pilot::Pilot;

    void win() override;
};

} // namespace client
