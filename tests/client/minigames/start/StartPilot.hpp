#pragma once

#include "client/minigames/common/Pilot.hpp"

namespace client {

/// Waits for the first green and taps at once, for the most mental points there are.
class StartPilot final : public Pilot {
public:
    static constexpr runtime::Point TAP{700, 300};

    using Pilot::Pilot;

    void win() override;
};

} // namespace client
