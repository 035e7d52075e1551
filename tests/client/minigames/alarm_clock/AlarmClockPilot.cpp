/*
 * Holds one finger on the clock until the dial's label enters the best zone, then lifts it and
 * waits for the end; a failed step stops the play there.
 */
#include "client/minigames/alarm_clock/AlarmClockPilot.hpp"

#include <gtest/gtest.h>

#include "runtime/display/MovieClip.hpp"

namespace client {

void AlarmClockPilot::win() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    const auto dial = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("alarm_clock_anime"));
    ASSERT_TRUE(dial);
    const auto finger = m_player.press("alarm_clock_anime");
    ASSERT_TRUE(finger);
    ASSERT_TRUE(m_world.runUntil([&] { return dial->currentLabel().starts_with(BEST_ZONE); }));
    m_player.release(*finger);
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, 2000));
}

} // namespace client
