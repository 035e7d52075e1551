#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.hpp"
#include "support/Stepping.hpp"

namespace headless {

/// Plays the game as a player would: it finds things on the display list by name and acts only by touches, tilt and
/// breath. It touches an object only at a point of the screen where a touch would reach it, so a button that is
/// covered, off screen, hidden or absent from its timeline fails the test rather than being pressed.
///
/// A path names objects from the stage down, separated by "/": each name is searched among the descendants of the
/// one before, breadth first, so that "MENU/bt_play" needs neither the layers nor the clip's inner containers.
class ScriptedPlayer final {
public:
    static constexpr platform::Milliseconds WAIT_LIMIT = 20000;
    /// How long a finger rests on a button before it is lifted: a tap is a begin and an end on one target.
    static constexpr platform::Milliseconds TAP_HOLD = 60;

    explicit ScriptedPlayer(Stepping& world) : m_world(world) {}

    /// The object at the path, on the stage and shown; null when there is none.
    std::shared_ptr<runtime::DisplayObject> find(std::string_view path) const;
    /// Lets time pass until the path is there and a touch can reach it; fails the test after `limit`.
    std::shared_ptr<runtime::DisplayObject> waitFor(std::string_view path, platform::Milliseconds limit = WAIT_LIMIT);
    /// Lets time pass until the path is there, reachable or not.
    std::shared_ptr<runtime::DisplayObject> waitShown(std::string_view path, platform::Milliseconds limit = WAIT_LIMIT);
    /// Lets time pass until the path is gone or hidden.
    bool waitGone(std::string_view path, platform::Milliseconds limit = WAIT_LIMIT);

    /// Waits for the path, then taps it. False, with a test failure, when it never became reachable.
    bool tap(std::string_view path, platform::Milliseconds limit = WAIT_LIMIT);
    /// Taps a point of the screen, whatever is there.
    void tapAt(runtime::Point screen);
    /// Puts a finger down on the path and leaves it there; the finger's id, or nothing with a test failure.
    std::optional<int> press(std::string_view path, platform::Milliseconds limit = WAIT_LIMIT);
    void release(int finger);
    /// Drags from the path to a point of the stage over `duration`, a move each frame, and lifts the finger there.
    bool drag(std::string_view path, runtime::Point to, platform::Milliseconds duration = 400);

    /// The device leans: x and y in g, from now on.
    void tilt(double x, double y);
    /// Blows into the microphone at a level from 0 to 100 for `duration`, then stops.
    void breathe(double level, platform::Milliseconds duration);

    /// A point of the screen where a touch lands on the object or its children; none when it is covered or off screen.
    std::optional<runtime::Point> reachablePoint(const runtime::DisplayObject& object) const;
    /// On the stage, with it and every ancestor visible and not transparent, and present on their timelines.
    static bool isShown(const runtime::DisplayObject& object);

    Stepping& world() { return m_world; }

private:
    std::optional<runtime::Point> aim(std::string_view path, platform::Milliseconds limit);
    int newFinger() { return m_nextFinger++; }

    Stepping& m_world;
    int m_nextFinger = 1;
    /// Fingers left down by press(), and where.
    std::map<int, runtime::Point> m_pressed;
};

} // namespace headless
