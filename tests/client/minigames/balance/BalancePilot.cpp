#include "client/minigames/balance/BalancePilot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/Timed.hpp"

namespace client {
namespace {

/// Kept between a slide's last reading and the fall line.
constexpr double FALL_MARGIN = 5;
constexpr platform::Milliseconds PICK_LIMIT = 5000;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

void BalancePilot::win() {
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    const auto& rule = *m_controller->ruleMJ();
    // The time-out wins on even picks; picks past the physic cap earn nothing.
    const int picks = rule.intVariable("maxPhysic") / rule.intVariable("item_point") / 2 * 2;
    const double away = fastestSafeAway();
    for (int pick = 0; pick < picks && !ended(); ++pick) {
        ASSERT_NO_FATAL_FAILURE(pickNext(away));
    }
    holdStill();
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, rule.intVariable("time") * 2000.0));
}

void BalancePilot::reachPlay() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    m_plank = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("balance"));
    ASSERT_TRUE(m_plank);
    m_character = m_plank->child<runtime::MovieClip>("player");
    m_item1 = m_plank->child<runtime::MovieClip>("props_1");
    m_item2 = m_plank->child<runtime::MovieClip>("props_2");
    // The readings start as the panel leaves; then a degree's nudge shows when a reading comes.
    m_world.runFor(10 * READING_MS);
    holdAngle(91);
    ASSERT_TRUE(m_world.runUntil([&] { return std::abs(m_plank->rotation() - 1) < 1e-9; }, 1000));
    holdStill();
    m_world.runFor(READING_MS);
}

void BalancePilot::holdAngle(headless::ScriptedPlayer& player, double degrees) {
    player.tilt(std::cos(radians(degrees)), std::sin(radians(degrees)));
}

void BalancePilot::angleEachReading(const std::vector<double>& degrees) {
    std::vector<headless::Timed<platform::Acceleration>::Change> changes;
    // Half a reading early, so that each reading meets the next angle.
    const double first = m_world.platform.clock().now() + READING_MS / 2;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        changes.push_back({first + READING_MS * static_cast<double>(i),
                           {std::cos(radians(degrees[i])), std::sin(radians(degrees[i])), -1}});
    }
    m_world.platform.tilt().setReadings(headless::Timed<platform::Acceleration>(std::move(changes)));
}

void BalancePilot::pickNext(double away) {
    const bool left = leftItemShown();
    holdAngle(left ? 90 - away : 90 + away);
    ASSERT_TRUE(m_world.runUntil([&] { return ended() || (left ? !leftItemShown() : !rightItemShown()); }, PICK_LIMIT))
        << "no pick at " << position();
    holdStill();
    m_world.runFor(2 * READING_MS);
}

double BalancePilot::fastestSafeAway() const {
    // The level reading comes one reading after the pick, so a slide may pass a mark by one step.
    const double step = FALL_LINE - FALL_MARGIN - std::max(-PICK_LEFT, PICK_RIGHT);
    const double speed = m_controller->ruleMJ()->numberVariable("speed");
    return step >= speed ? 90 : std::asin(step / speed) * 180 / std::numbers::pi;
}

} // namespace client
