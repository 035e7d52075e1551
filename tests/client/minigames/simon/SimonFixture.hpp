#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/simon/CGameplaySimon.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CSimonRulesData.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The sequence game as the day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's fingers, on the virtual clock.
struct SimonTest : KindTest<CSimonRulesData> {
    /// Long enough for any demonstration, with the wait after a mistake.
    static constexpr double DEMONSTRATION_LIMIT_MS = 8000;

    SimonTest() : KindTest("simon") {}
    explicit SimonTest(const std::vector<std::string>& folders) : KindTest("simon", folders) {}

    CGameplaySimon& view() const { return dynamic_cast<CGameplaySimon&>(*controller->view()); }
    /// The step `step` of the game's sequence, as a character number.
    int step(std::size_t step) const { return std::stoi(view().sequence().at(step)); }
    /// A character that is not the step's.
    int wrongFor(std::size_t at) const { return step(at) % rule->intVariable("nbPersosActive") + 1; }

    /// Plays `id` past its intro and its instructions, to its first demonstration.
    void reachDemonstration(const std::string& id) {
        play(id);
        ASSERT_NO_FATAL_FAILURE(skipPanel());
    }
    /// Lets the demonstration play until the player's turn.
    void waitTurn() {
        ASSERT_TRUE(runUntil([&] { return view().buttonsArmed(); }, DEMONSTRATION_LIMIT_MS)) << "the turn comes";
    }
    void tapCharacter(int n) { ASSERT_TRUE(player.tap("bt_" + std::to_string(n))); }
    /// Taps the steps from `from` up to `to` (excluded) of the sequence.
    void tapSteps(std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; ++at) {
            ASSERT_NO_FATAL_FAILURE(tapCharacter(step(at)));
        }
    }
    void tapSequence() { tapSteps(0, view().sequence().size()); }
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
};

} // namespace client
