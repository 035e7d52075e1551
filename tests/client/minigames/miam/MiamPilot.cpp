/*
 * Turns positions along the drawn road into touches. roadLocal() computes a point of the centre
 * line for the current layout, road() brings it to global coordinates, and down(), moveTo() and
 * up() each send one touch and run the world for MOVE_MS, so that a touch is handled before the
 * next one.
 */
#include "client/minigames/miam/MiamPilot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace client {

void MiamPilot::win() {
    ASSERT_NO_FATAL_FAILURE(reachGame());
    // Every move on the road earns mental points, up to the cap; a few more make up for the start and the end.
    const auto& rule = *m_controller->ruleMJ();
    // For miam_1 this is 200 * 3000 / 9000 = 66.7, hence 67 moves before the spare ones.
    const double full = rule.numberVariable("touchPerfect") * rule.numberVariable("pointMaxMental") /
                        rule.numberVariable("coefPointMental");
    traceRoad(static_cast<int>(std::ceil(full)) + SPARE_MOVES, 1);
    const runtime::Point tray = targetPoint();
    moveTo(tray);
    // The finger is still down here; it is lifted only after the game has ended.
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, 2000));
    up(tray);
}

runtime::Point MiamPilot::road(double t) const {
    const auto path = m_player.find("path_" + std::to_string(layout()));
    EXPECT_TRUE(path);
    // A missing path fails the test but still returns a point, since ASSERT cannot be used in a
    // function that returns a value.
    return path ? path->localToGlobal(roadLocal(t)) : runtime::Point{};
}

runtime::Point MiamPilot::roadLocal(double t) const {
    using P = runtime::Point;
    // A cubic Bezier curve: s = 0 gives a, s = 1 gives d.
    const auto bezier = [](P a, P b, P c, P d, double s) {
        const double u = 1 - s;
        return P{u * u * u * a.x + 3 * u * u * s * b.x + 3 * u * s * s * c.x + s * s * s * d.x,
                 u * u * u * a.y + 3 * u * u * s * b.y + 3 * u * s * s * c.y + s * s * s * d.y};
    };
    if (layout() == 1) {
        return bezier({90, 180}, {330, 40}, {590, 40}, {840, 180}, t);
    }
    if (layout() == 2) {
        // Each half of t covers one curve: t = 0.25 is the middle of the first, 0.75 that of the
        // second.
        return t < 0.5 ? bezier({100, 340}, {320, 340}, {300, 100}, {480, 100}, 2 * t)
                       : bezier({480, 100}, {660, 100}, {640, 340}, {860, 340}, 2 * t - 1);
    }
    const std::array<P, 5> corners{{{100, 380}, {300, 120}, {480, 380}, {660, 120}, {860, 380}}};
    const double along = std::clamp(t, 0.0, 1.0) * 4;
    // At t = 0.8, `along` is 3.2, so leg 3 at s = 0.2 gives (700, 172). The cap at 3 keeps t = 1
    // on the last leg, with s = 1, and not past the array.
    const auto leg = std::min<std::size_t>(3, static_cast<std::size_t>(along));
    const double s = along - static_cast<double>(leg);
    return {corners[leg].x + (corners[leg + 1].x - corners[leg].x) * s,
            corners[leg].y + (corners[leg + 1].y - corners[leg].y) * s};
}

runtime::Point MiamPilot::targetPoint() const {
    const auto target = m_player.find("target_0" + std::to_string(layout()));
    EXPECT_TRUE(target);
    return target ? target->localToGlobal({0, -20}) : runtime::Point{};
}

void MiamPilot::down(runtime::Point at, int finger) {
    m_world.platform.input().after(0).touchBegin(finger, at.x, at.y);
    m_world.runFor(MOVE_MS);
}

void MiamPilot::moveTo(runtime::Point at, int finger) {
    m_world.platform.input().after(0).touchMove(finger, at.x, at.y);
    m_world.runFor(MOVE_MS);
}

void MiamPilot::up(runtime::Point at, int finger) {
    m_world.platform.input().after(0).touchEnd(finger, at.x, at.y);
    m_world.runFor(MOVE_MS);
}

// Leaves the finger down at `until`, so the caller goes on with the drag or lifts it.
void MiamPilot::traceRoad(int moves, double until) {
    down(road(0));
    for (int step = 1; step <= moves; ++step) {
        moveTo(road(until * step / moves));
    }
}

} // namespace client
