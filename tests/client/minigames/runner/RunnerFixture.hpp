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
#include "client/minigames/runner/RunnerPilot.hpp"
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

    using Plan = RunnerPilot::Plan;
    static constexpr runtime::Point JUMP_TAP = RunnerPilot::JUMP_TAP;

    RunnerPilot pilot() { return RunnerPilot(*this, player, controller); }
    CGameplayRunner& view() { return pilot().view(); }
    std::shared_ptr<CRunnerProps> item() { return pilot().item(); }
    std::shared_ptr<runtime::MovieClip> character() { return pilot().character(); }
    std::optional<runtime::Rect> runBox() { return pilot().runBox(); }
    bool steer(Plan plan) { return pilot().steer(plan); }

    /// Past the intro and the instruction panel, to the first item on the road.
    void reachRoad() {
        skipPanel();
        ASSERT_TRUE(runUntil([&] { return item() != nullptr; }, 5000));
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
};

} // namespace client
