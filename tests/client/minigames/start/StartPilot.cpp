/*
 * Plays the start mini-game to a win: it skips the panel, polls the light until it shows its green
 * frame, taps once and waits for the game to end, failing the running test if a wait runs out.
 */
#include "client/minigames/start/StartPilot.hpp"

#include <gtest/gtest.h>

#include "client/minigames/start/CGameplayStart.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {
namespace {

constexpr platform::Milliseconds GREEN_LIMIT = 5000;
constexpr platform::Milliseconds END_LIMIT = 3000;

} // namespace

void StartPilot::win() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    ASSERT_TRUE(m_world.runUntil(
        [&] {
            const auto light = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("traffic_lights"));
            return light && light->currentFrame() == CGameplayStart::FRAME_GREEN;
        },
        GREEN_LIMIT));
    m_player.tapAt(TAP);
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, END_LIMIT));
}

} // namespace client
