#pragma once

#include <cstddef>

#include "client/minigames/common/Pilot.hpp"
#include "client/minigames/simon/CGameplaySimon.hpp"

namespace client {

/// Watches the demonstration and taps the characters back in its order as soon as its turn comes, without a mistake.
class SimonPilot final : public Pilot {
public:
    /// Long enough for any demonstration, with the wait after a mistake.
    static constexpr double DEMONSTRATION_LIMIT_MS = 8000;

    using Pilot::Pilot;

    void win() override;

    CGameplaySimon& view() const { return dynamic_cast<CGameplaySimon&>(*m_controller->view()); }
    /// The step `step` of the sequence the demonstration shows, as a character number.
    int step(std::size_t step) const;
    /// Lets the demonstration play until the player's turn.
    void waitTurn();
    void tapCharacter(int n);
    /// Taps the steps from `from` up to `to` (excluded) of the sequence.
    void tapSteps(std::size_t from, std::size_t to);
    void tapSequence() { tapSteps(0, view().sequence().size()); }
};

} // namespace client
