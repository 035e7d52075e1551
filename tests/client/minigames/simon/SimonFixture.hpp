#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/simon/SimonPilot.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CSimonRulesData.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The sequence game as the day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's fingers, on the virtual clock.
struct SimonTest : KindTest<CSimonRulesData> {
    static constexpr double DEMONSTRATION_LIMIT_MS = SimonPilot::DEMONSTRATION_LIMIT_MS;

    SimonTest() : KindTest("simon") {}
    explicit SimonTest(const std::vector<std::string>& folders) : KindTest("simon", folders) {}

    void play(const std::string& id) {
        KindTest::play(id);
        m_pilot = std::make_unique<SimonPilot>(*this, player, controller);
    }
    SimonPilot& pilot() const { return *m_pilot; }
    CGameplaySimon& view() const { return pilot().view(); }
    int step(std::size_t at) const { return pilot().step(at); }
    /// A character that is not the step's.
    int wrongFor(std::size_t at) const { return step(at) % rule->intVariable("nbPersosActive") + 1; }

    /// Plays `id` past its intro and its instructions, to its first demonstration.
    void reachDemonstration(const std::string& id) {
        play(id);
        ASSERT_NO_FATAL_FAILURE(skipPanel());
    }
    void waitTurn() { pilot().waitTurn(); }
    void tapCharacter(int n) { pilot().tapCharacter(n); }
    void tapSteps(std::size_t from, std::size_t to) { pilot().tapSteps(from, to); }
    void tapSequence() { pilot().tapSequence(); }
    /// Taps `at` correct steps then a wrong one.
    void missAt(std::size_t at) {
        ASSERT_NO_FATAL_FAILURE(tapSteps(0, at));
        ASSERT_NO_FATAL_FAILURE(tapCharacter(wrongFor(at)));
    }
    /// A clip of the game by name, shown or not.
    std::shared_ptr<runtime::MovieClip> clip(const std::string& name) const {
        std::vector<std::shared_ptr<runtime::DisplayObjectContainer>> queue{controller->view()};
        for (std::size_t next = 0; next < queue.size(); ++next) {
            for (int index = 0; index < queue[next]->numChildren(); ++index) {
                const auto child = queue[next]->getChildAt(index);
                if (child->name() == name) {
                    return std::dynamic_pointer_cast<runtime::MovieClip>(child);
                }
                if (auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(child)) {
                    queue.push_back(std::move(container));
                }
            }
        }
        return nullptr;
    }
    /// Taps on from the score gauge, and waits for what the controller sends.
    void leaveScoreGauge() {
        ASSERT_TRUE(player.tap("bt_next", 30000));
        ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
    }
    /// The game's own sounds still playing, cinematic cues and shared sounds aside.
    std::vector<std::string> gameSoundsPlaying() { return playingWithPrefix({"MUSIQUE_boucle_SIMON_", "SIMON_"}); }

private:
    std::unique_ptr<SimonPilot> m_pilot;
};

} // namespace client
