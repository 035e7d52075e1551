#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/CMiniGameKinds.hpp"
#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/runner/CGameplayRunner.hpp"
#include "client/minigames/runner/CRunnerProps.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CRunnerRulesData.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The runner as the day plays it: the real controller, the shipped rules and libraries, and a scripted player
/// who taps the screen, on the virtual clock.
struct RunnerTest : KindTest<CRunnerRulesData> {
    RunnerTest() : KindTest("runner") {}
    explicit RunnerTest(const std::vector<std::string>& folders) : KindTest("runner", folders) {}

    /// How the player meets each item: jump over obstacles and greet friends, or the opposite.
    enum class Plan { Perfect, HitEverything, JumpEverything };

    static constexpr runtime::Point JUMP_TAP = {700, 300};

    /// Past the intro and the instruction panel, to the first item on the road.
    void reachRoad() {
        skipPanel();
        ASSERT_TRUE(runUntil([&] { return item() != nullptr; }, 5000));
    }

    CGameplayRunner& view() const { return static_cast<CGameplayRunner&>(*controller->view()); }
    /// The item on the road, or null.
    std::shared_ptr<CRunnerProps> item() const {
        for (const char* name : {"spawn_props", "spawn_npc"}) {
            const auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(player.find(name));
            if (container && container->numChildren() > 0) {
                return std::dynamic_pointer_cast<CRunnerProps>(container->getChildAt(0));
            }
        }
        return nullptr;
    }
    std::shared_ptr<runtime::MovieClip> character() const {
        return std::dynamic_pointer_cast<runtime::MovieClip>(player.find("character_container"));
    }
    /// The runner's box while it runs, on the stage.
    std::optional<runtime::Rect> runBox() const {
        const auto runner = character();
        const auto pose = runner ? std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
                                       runner->getChildByName("character_run_0" + view().currentRun().substr(3)))
                                 : nullptr;
        if (!pose) {
            return std::nullopt;
        }
        return pose->child("collision_box")->getBounds(nullptr);
    }
    /// Taps when the item of the plan's choosing is a few frames from the runner. True on a tap.
    bool steer(Plan plan) {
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
        if (gap > 0 && gap <= LEAD_FRAMES * view().speedProps() * coming->parent()->scaleX()) {
            player.tapAt(JUMP_TAP);
            return true;
        }
        return false;
    }
    /// Plays the road to its end by the plan; false when the game did not end in time.
    bool runRoad(Plan plan, platform::Milliseconds limit = 40000) {
        return runUntil(
            [&] {
                steer(plan);
                return ended > 0;
            },
            limit);
    }
    /// The runner's own sounds still playing: music, steps, jumps, crashes, greetings and the bus.
    std::vector<std::string> gameSoundsPlaying() {
        std::vector<std::string> names;
        for (const auto* sound : platform.audio().playing()) {
            for (const char* prefix : {"MUSIQUE_RUNNER", "COEUR_", "CHOC_", "ORGANE_", "JINGLE_", "BUS_RUNNER"}) {
                if (sound->name.starts_with(prefix)) {
                    names.push_back(sound->name);
                }
            }
        }
        return names;
    }
    std::int32_t variable(const char* name) const { return rule->intVariable(name); }

    static constexpr double LEAD_FRAMES = 3;
};

} // namespace client
