#pragma once

#include "client/minigames/common/Pilot.hpp"

namespace client {

/// Traces the road with one finger, from the character to the tray, a move a frame.
class MiamPilot final : public Pilot {
public:
    static constexpr double MOVE_MS = 1000.0 / 60;
    static constexpr int FINGER = 7;
    /// Moves along the road beyond those that earn every mental point.
    static constexpr int SPARE_MOVES = 10;

    using Pilot::Pilot;

    void win() override;

    /// Past the intro and the instruction panel: the character takes a finger.
    void reachGame() { skipPanel({700, 200}); }
    /// The road's layout, 1 to 3.
    int layout() const { return m_controller->ruleMJ()->intVariable("framePath"); }
    /// The road's centre line at `t` from 0 (the character) to 1 (the tray), on the stage; and in the path's space.
    runtime::Point road(double t) const;
    runtime::Point roadLocal(double t) const;
    runtime::Point targetPoint() const;
    void down(runtime::Point at, int finger = FINGER);
    void moveTo(runtime::Point at, int finger = FINGER);
    void up(runtime::Point at, int finger = FINGER);
    /// Puts the finger on the road's start, which the character covers, and makes `moves` moves along the road,
    /// stopping at `until` of it.
    void traceRoad(int moves, double until = 0.8);
    /// Slides on to the tray.
    void reachTarget() { moveTo(targetPoint()); }
};

} // namespace client
