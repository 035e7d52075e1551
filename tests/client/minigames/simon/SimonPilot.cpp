/*
 * Plays a whole round against a running game: it leaves the panel, waits until the buttons are
 * armed, taps the sequence read from the view, then lets the world run until the game ends. A
 * fatal failure in one stage stops the later ones.
 */
#include "client/minigames/simon/SimonPilot.hpp"

#include <gtest/gtest.h>

#include <string>

namespace client {
namespace {

/// The win animation and its waits, well over their 60 frames.
constexpr platform::Milliseconds WIN_LIMIT = 5000;

} // namespace

void SimonPilot::win() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    ASSERT_NO_FATAL_FAILURE(tapSequence());
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, WIN_LIMIT));
}

int SimonPilot::step(std::size_t step) const {
    return std::stoi(view().sequence().at(step));
}

void SimonPilot::waitTurn() {
    ASSERT_TRUE(m_world.runUntil([&] { return view().buttonsArmed(); }, DEMONSTRATION_LIMIT_MS)) << "the turn comes";
}

void SimonPilot::tapCharacter(int n) {
    ASSERT_TRUE(m_player.tap("bt_" + std::to_string(n)));
}

void SimonPilot::tapSteps(std::size_t from, std::size_t to) {
    // Equal bounds tap nothing, and a failed tap ends the loop.
    for (std::size_t at = from; at < to; ++at) {
        ASSERT_NO_FATAL_FAILURE(tapCharacter(step(at)));
    }
}

} // namespace client
