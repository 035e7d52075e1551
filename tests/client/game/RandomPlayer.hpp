#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/Stepping.hpp"

namespace client {

/// A careless player with many fingers: from a seed, a stream of taps, double taps, chords, drags that leave the
/// screen, long holds, tilts, breaths, pauses, deactivations and restarts of the program. Most touches aim at what
/// takes touches on screen, so that it gets past the menus into the days; a few land anywhere. The same seed plays
/// the same game, since nothing depends on wall time.
class RandomPlayer final {
public:
    /// Ends the program and starts it again on the same device.
    using Relaunch = std::function<void()>;

    RandomPlayer(headless::Stepping& world, headless::ScriptedPlayer& player, std::uint64_t seed, Relaunch relaunch);

    /// Acts until `duration` of virtual time has passed, or sooner once the test has failed. Every finger is up and
    /// the application active between two actions.
    void playFor(platform::Milliseconds duration);
    /// The last actions and when, oldest first, to tell where a failure came from.
    std::string recent() const;
    /// The names of what takes touches on screen now, with their parents', to tell where the player was; a star
    /// marks those that listen for taps.
    std::string onScreen() const;

private:
    using Point = runtime::Point;

    void act();
    void tapTarget();
    void tapNamed();
    void doubleTap();
    void chord();
    void dragAcross();
    void dragOff();
    void drag(Point to);
    void hold();
    void lean();
    void blow();
    void deactivate();
    void relaunch();
    void idle();
    void noise();

    /// Shown objects that take touches: buttons and whatever listens for them.
    std::vector<std::shared_ptr<runtime::DisplayObject>> targets() const;
    /// A point on a random target where a touch reaches it, or anywhere on screen when there is none.
    Point aimAnywhere();
    Point randomPoint();
    /// Off the screen's edges, as a finger that slides out of the window.
    Point outside();
    void touch(int finger, Point from, Point to, platform::Milliseconds duration);
    int finger();
    double uniform(double low, double high);
    void note(std::string what);

    headless::Stepping& m_world;
    headless::ScriptedPlayer& m_player;
    Relaunch m_relaunch;
    std::mt19937_64 m_random;
    int m_nextFinger = 0;
    std::deque<std::string> m_recent;
};

} // namespace client
