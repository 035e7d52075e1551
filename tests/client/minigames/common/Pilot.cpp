#include "client/minigames/common/Pilot.hpp"

#include <gtest/gtest.h>

#include "plime/events/EventGame.hpp"

namespace client {
namespace {

constexpr platform::Milliseconds PANEL_SETTLES = 1000;
constexpr platform::Milliseconds INTRO_LIMIT = 15000;

} // namespace

void Pilot::skipPanel(runtime::Point at) {
    ASSERT_TRUE(m_player.waitShown("start_panel", INTRO_LIMIT));
    ended();
    m_world.runFor(PANEL_SETTLES);
    m_player.tapAt(at);
    ASSERT_TRUE(m_player.waitGone("start_panel"));
}

void Pilot::lose() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, CLOCK_LIMIT));
}

bool Pilot::ended() {
    // The view comes once the controller has loaded; it is watched from the first question on, well before its end.
    const auto& view = m_controller->view();
    if (view && view != m_watched) {
        m_watched = view;
        m_ended = false;
        view->addEventListener(plime::EventGame::END_GAME, *m_owner, [this](runtime::Event&) { m_ended = true; });
    }
    return m_ended;
}

} // namespace client
