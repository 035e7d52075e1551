#pragma once

#include <memory>
#include <optional>

#include "client/minigames/common/Pilot.hpp"
#include "client/minigames/runner/CGameplayRunner.hpp"
#include "client/minigames/runner/CRunnerProps.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Runs the road: jumps each obstacle a few frames before it and greets each friend, or as a plan says.
class RunnerPilot final : public Pilot {
public:
    /// How the player meets each item: jump over obstacles and greet friends, or the opposite.
    enum class Plan { Perfect, HitEverything, JumpEverything };

    static constexpr runtime::Point JUMP_TAP = {700, 300};
    /// How many frames ahead of an obstacle the jump comes.
    static constexpr double LEAD_FRAMES = 3;

    using Pilot::Pilot;

    void win() override;

    CGameplayRunner& view() const { return static_cast<CGameplayRunner&>(*m_controller->view()); }
    /// The item on the road, or null.
    std::shared_ptr<CRunnerProps> item() const;
    std::shared_ptr<runtime::MovieClip> character() const;
    /// The runner's box while it runs, on the stage.
    std::optional<runtime::Rect> runBox() const;
    /// Taps when the item of the plan's choosing is a few frames from the runner. True on a tap.
    bool steer(Plan plan);
};

} // namespace client
