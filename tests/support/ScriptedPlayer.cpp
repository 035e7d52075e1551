/*
 * Finds display objects by path, works out where a touch would reach them and turns gestures into
 * input on the virtual timeline. The waiting calls run the world until find(), or find() with
 * reachablePoint(), gives the wanted result; tap(), press() and drag() get their starting point
 * this way through aim(). Touch gestures then schedule their events and run the world themselves,
 * so virtual time has moved on when they return.
 */
#include "support/ScriptedPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Stage.hpp"

namespace headless {
namespace {

using runtime::DisplayObject;
using runtime::DisplayObjectContainer;
using runtime::Point;
using runtime::Rect;

/// Points tried across an object's box, per side: enough to find the uncovered corner of a half-hidden button.
constexpr int AIM_GRID = 9;
// A sixtieth of a second, about 16.7 ms: the spacing of drag moves, and the time run after a touch
// so that it can take effect.
constexpr platform::Milliseconds MOVE_STEP = 1000.0 / 60;

// The starting object itself is not compared, only what lies below it. Among equal names the
// shallowest wins, then the one met first at that depth.
std::shared_ptr<DisplayObject> findBelow(const std::shared_ptr<DisplayObject>& from, std::string_view name) {
    std::deque<std::shared_ptr<DisplayObject>> queue{from};
    while (!queue.empty()) {
        const auto next = queue.front();
        queue.pop_front();
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(next.get());
        if (container == nullptr) {
            continue;
        }
        for (const auto& child : container->children()) {
            if (child->name() == name) {
                return child;
            }
            queue.push_back(child);
        }
    }
    return nullptr;
}

// An object counts as within itself, since the walk starts there before climbing to the parents.
bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

bool ScriptedPlayer::isShown(const DisplayObject& object) {
    if (object.stage() == nullptr || object.isDormant()) {
        return false;
    }
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<DisplayObject> ScriptedPlayer::find(std::string_view path) const {
    std::shared_ptr<DisplayObject> at = m_world.runtime.stageShared();
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        // For "MENU/bt_play" the slash is at 4, so the first turn finds "MENU" and leaves
        // "bt_play". The next finds no slash, takes the whole rest and empties the path, which
        // ends the loop.
        at = findBelow(at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Only the first match is judged: if it is hidden the result is null, even when a shown object
    // has the same name.
    return at && isShown(*at) ? at : nullptr;
}

std::optional<Point> ScriptedPlayer::reachablePoint(const DisplayObject& object) const {
    const platform::Size size = m_world.platform.screen().size();
    const Rect screen{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    const Rect box = object.getBounds(nullptr);
    auto& stage = m_world.runtime.stage();
    // From the middle outwards, so that a tap lands where a player would aim.
    std::vector<Point> points;
    for (int row = 0; row < AIM_GRID; ++row) {
        for (int column = 0; column < AIM_GRID; ++column) {
            // The centres of the grid's cells: for a box 90 wide at x 0, the columns lie at 5, 15
            // and so on up to 85, so no point falls on the edge.
            points.push_back(
                {box.x + box.width * (column + 0.5) / AIM_GRID, box.y + box.height * (row + 0.5) / AIM_GRID});
        }
    }
    const Point middle{box.x + box.width / 2, box.y + box.height / 2};
    // Stable, so that points equally far from the middle keep their row by row order and the
    // choice among them is fixed.
    std::stable_sort(points.begin(), points.end(), [&](Point a, Point b) {
        return std::hypot(a.x - middle.x, a.y - middle.y) < std::hypot(b.x - middle.x, b.y - middle.y);
    });
    for (const Point point : points) {
        if (!screen.contains(point)) {
            continue;
        }
        const auto hit = stage.hitTarget(point);
        // The target may be a child of the object, such as a label in a button. One outside it
        // means that something else takes the touch at this point.
        if (hit && isWithin(*hit, object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::shared_ptr<DisplayObject> ScriptedPlayer::waitShown(std::string_view path, platform::Milliseconds limit) {
    std::shared_ptr<DisplayObject> found;
    // Each try overwrites found, so a wait that runs out leaves it null.
    m_world.runUntil([&] { return (found = find(path)) != nullptr; }, limit);
    return found;
}

bool ScriptedPlayer::waitGone(std::string_view path, platform::Milliseconds limit) {
    return m_world.runUntil([&] { return find(path) == nullptr; }, limit);
}

std::shared_ptr<DisplayObject> ScriptedPlayer::waitFor(std::string_view path, platform::Milliseconds limit) {
    std::shared_ptr<DisplayObject> found;
    const bool reached = m_world.runUntil(
        [&] {
            // Held outside the lambda so that the failure message can tell the cases apart: set
            // means shown but out of reach, null means not shown.
            found = find(path);
            return found && reachablePoint(*found);
        },
        limit);
    if (!reached) {
        ADD_FAILURE() << (found ? "covered or off screen: " : "not shown: ") << path;
        return nullptr;
    }
    return found;
}

std::optional<Point> ScriptedPlayer::aim(std::string_view path, platform::Milliseconds limit) {
    const auto object = waitFor(path, limit);
    return object ? reachablePoint(*object) : std::nullopt;
}

void ScriptedPlayer::tapAt(Point screen) {
    const int finger = newFinger();
    m_world.platform.input().after(0).touchBegin(finger, screen.x, screen.y);
    m_world.runFor(TAP_HOLD);
    m_world.platform.input().after(0).touchEnd(finger, screen.x, screen.y);
    m_world.runFor(MOVE_STEP);
}

bool ScriptedPlayer::tap(std::string_view path, platform::Milliseconds limit) {
    const auto point = aim(path, limit);
    if (point) {
        tapAt(*point);
    }
    return point.has_value();
}

std::optional<int> ScriptedPlayer::press(std::string_view path, platform::Milliseconds limit) {
    const auto point = aim(path, limit);
    if (!point) {
        return std::nullopt;
    }
    const int finger = newFinger();
    // Remembered so that release() lifts the finger where it went down.
    m_pressed[finger] = *point;
    m_world.platform.input().after(0).touchBegin(finger, point->x, point->y);
    m_world.runFor(MOVE_STEP);
    return finger;
}

void ScriptedPlayer::release(int finger) {
    const auto held = m_pressed.find(finger);
    if (held == m_pressed.end()) {
        ADD_FAILURE() << "finger " << finger << " is not down";
        return;
    }
    m_world.platform.input().after(0).touchEnd(finger, held->second.x, held->second.y);
    // Erased after its point has been used, since this invalidates the iterator. Releasing the
    // same finger again then fails the test.
    m_pressed.erase(held);
    m_world.runFor(MOVE_STEP);
}

bool ScriptedPlayer::drag(std::string_view path, Point to, platform::Milliseconds duration) {
    const auto from = aim(path, WAIT_LIMIT);
    if (!from) {
        return false;
    }
    const int finger = newFinger();
    auto& input = m_world.platform.input();
    input.after(0).touchBegin(finger, from->x, from->y);
    // At least one move, even for a zero duration. A drag of 90 ms gives 5.4, cut to 5 moves from
    // 16.7 to 83.3 ms; the finger lifts at 106.7 ms and the world runs for 123.3 ms, past the
    // lift.
    const int steps = std::max(1, static_cast<int>(duration / MOVE_STEP));
    for (int step = 1; step <= steps; ++step) {
        const double done = static_cast<double>(step) / steps;
        // The whole gesture is scheduled before the world runs, so every delay counts from the
        // same moment.
        input.after(step * MOVE_STEP)
            .touchMove(finger, from->x + (to.x - from->x) * done, from->y + (to.y - from->y) * done);
    }
    input.after(duration + MOVE_STEP).touchEnd(finger, to.x, to.y);
    m_world.runFor(duration + 2 * MOVE_STEP);
    return true;
}

void ScriptedPlayer::tilt(double x, double y) {
    auto& tilt = m_world.platform.tilt();
    tilt.setSupported(true);
    // One reading dated now replaces the earlier script, with z fixed at -1 whatever the lean. No
    // time passes here, so the caller must run the world.
    tilt.setReadings(Timed<platform::Acceleration>({{m_world.platform.clock().now(), {x, y, -1}}}));
}

void ScriptedPlayer::breathe(double level, platform::Milliseconds duration) {
    auto& microphone = m_world.platform.microphone();
    microphone.setAvailable(true);
    const platform::Milliseconds now = m_world.platform.clock().now();
    // The second entry brings the level back to 0 when the breath ends, without another call. The
    // microphone itself stays available.
    microphone.setLevels(Timed<double>({{now, level}, {now + duration, 0.0}}));
    m_world.runFor(duration);
}

} // namespace headless
