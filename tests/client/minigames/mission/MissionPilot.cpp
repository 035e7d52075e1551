/*
 * Drives a mission game through the scripted player until it is won or lost. Both endings start
 * with reachCircles, which taps the warning away, skips the panel and waits for the first circle.
 * To win, waitShowing picks a circle by the item on its clip, hold presses it and notes it in the
 * held set, and release undoes both. That set keeps a later search off a circle that already has a
 * finger on it.
 */
#include "client/minigames/mission/MissionPilot.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace client {

void MissionPilot::win() {
    ASSERT_NO_FATAL_FAILURE(reachCircles());
    std::vector<Hold> holds;
    // The fingers stay down from one round to the next, as the holds have to overlap; an early end
    // of the game also leaves the loop.
    while (static_cast<int>(holds.size()) < needed() && !ended()) {
        const auto next = holdWhen(true);
        ASSERT_TRUE(next);
        holds.push_back(*next);
    }
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }));
    for (const Hold& each : holds) {
        release(each);
    }
}

void MissionPilot::lose() {
    ASSERT_NO_FATAL_FAILURE(reachCircles());
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, CLOCK_LIMIT));
}

void MissionPilot::reachCircles() {
    ASSERT_TRUE(m_player.tap("warning_anim"));
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    ASSERT_TRUE(m_player.waitShown(circleName(1)));
}

std::string MissionPilot::circleName(int number) const {
    // Circle 2 of a game with 5 circles is "circle_5_2".
    return "circle_" + std::to_string(circles()) + "_" + std::to_string(number);
}

std::shared_ptr<runtime::MovieClip> MissionPilot::zone(int number) const {
    const auto circle = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(m_player.find(circleName(number)));
    return circle ? std::dynamic_pointer_cast<runtime::MovieClip>(circle->getChildAt(0)) : nullptr;
}

std::string MissionPilot::item(int number) const {
    return zone(number)->child<runtime::MovieClip>("props_selector")->currentLabel();
}

std::optional<int> MissionPilot::waitShowing(bool good) {
    std::optional<int> found;
    m_world.runUntil([&] {
        for (int number = 1; number <= circles() && !found; ++number) {
            const auto clip = zone(number);
            // The clip is tested before item() runs, because item() dereferences the zone
            // unchecked.
            if (!held.contains(number) && clip && clip->currentFrame() == SHOWN_FRAME &&
                (item(number) == target()) == good) {
                found = number;
            }
        }
        return found.has_value();
    });
    EXPECT_TRUE(found) << "no circle showed a " << (good ? "good" : "wrong") << " item";
    return found;
}

std::optional<MissionPilot::Hold> MissionPilot::hold(int number) {
    const auto finger = m_player.press(circleName(number));
    if (!finger) {
        return std::nullopt;
    }
    held.insert(number);
    return Hold{number, *finger};
}

std::optional<MissionPilot::Hold> MissionPilot::holdWhen(bool good) {
    const auto number = waitShowing(good);
    return number ? hold(*number) : std::nullopt;
}

void MissionPilot::release(const Hold& hold) {
    m_player.release(hold.finger);
    held.erase(hold.circle);
}

} // namespace client
