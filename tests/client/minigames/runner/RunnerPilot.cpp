/*
 * Plays the runner game by polling: win() gets past the panel, then steers on each check until the
 * game has ended or the road limit runs out. A steering call looks up the current item and the
 * runner's box afresh, so no state is carried from one call to the next, and it taps only when the
 * plan wants a jump and the gap is short enough.
 */
#include "client/minigames/runner/RunnerPilot.hpp"

#include <gtest/gtest.h>

namespace client {
namespace {

constexpr platform::Milliseconds ROAD_LIMIT = 60000;

} // namespace

void RunnerPilot::win() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    ASSERT_TRUE(m_world.runUntil(
        [&] {
            steer(Plan::Perfect);
            return ended();
        },
        ROAD_LIMIT));
}

std::shared_ptr<CRunnerProps> RunnerPilot::item() const {
    // The props container is searched first, so a friend in the second one is returned only while
    // the first is absent or empty.
    for (const char* name : {"spawn_props", "spawn_npc"}) {
        const auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(m_player.find(name));
        if (container && container->numChildren() > 0) {
            return std::dynamic_pointer_cast<CRunnerProps>(container->getChildAt(0));
        }
    }
    return nullptr;
}

std::shared_ptr<runtime::MovieClip> RunnerPilot::character() const {
    return std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("character_container"));
}

std::optional<runtime::Rect> RunnerPilot::runBox() const {
    const auto runner = character();
    // The digits after "run" choose the pose: "run3" looks for "character_run_03". Without that
    // child there is no box, and steer() does not tap.
    const auto pose = runner ? std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
                                   runner->getChildByName("character_run_0" + view().currentRun().substr(3)))
                             : nullptr;
    if (!pose) {
        return std::nullopt;
    }
    return pose->child("collision_box")->getBounds(nullptr);
}

bool RunnerPilot::steer(Plan plan) {
    const auto coming = item();
    const auto runner = runBox();
    if (!coming || coming->collision || coming->checkState || !runner) {
        return false;
    }
    const bool jump = plan == Plan::JumpEverything || (plan == Plan::Perfect && !coming->isFriend());
    if (!jump) {
        return false;
    }
    const auto box = coming->collisionBox()->getBounds(nullptr);
    const double gap = box.x - runner->right();
    // Speed times the parent's scale gives stage pixels per frame: at speed 10 and scale 0.5, the
    // tap comes with 15 pixels or less to go. A gap of zero or below is too late for one.
    if (gap > 0 && gap <= LEAD_FRAMES * view().speedProps() * coming->parent()->scaleX()) {
        m_player.tapAt(JUMP_TAP);
        return true;
    }
    return false;
}

} // namespace client
