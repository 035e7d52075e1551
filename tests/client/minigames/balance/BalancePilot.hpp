#pragma once

#include <memory>
#include <vector>

#include "client/minigames/common/Pilot.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Tilts the device to walk the character from item to item, as fast as it can without sliding off the plank,
/// until the picks reach the physic cap with an even count, then holds it level to the time-out.
class BalancePilot final : public Pilot {
public:
    /// Readings come this often once the instructions end.
    static constexpr double READING_MS = 50;
    /// The item marks and the fall line, in the plank's space.
    static constexpr double PICK_LEFT = -350;
    static constexpr double PICK_RIGHT = 360;
    static constexpr double FALL_LINE = 440;

    using Pilot::Pilot;

    void win() override;

    /// Through the instructions, to the time of a reading with the plank level again. The device must tilt.
    void reachPlay();

    /// A level device: a reading with an angle of 90 degrees and no sideways pull.
    void holdStill() { m_player.tilt(0, 1); }
    /// A reading whose angle is `degrees` (0 to 180): the character moves by -cos(degrees) x speed a reading.
    void holdAngle(double degrees) { holdAngle(m_player, degrees); }
    /// The same for a player whose game has not begun yet.
    static void holdAngle(headless::ScriptedPlayer& player, double degrees);
    /// Readings of these angles, one a reading from the next on, the last one held.
    void angleEachReading(const std::vector<double>& degrees);
    /// Slides the character until it picks the item that waits, then holds the device level. The reading's angle
    /// is `away` degrees off level, which sets the pace; the side follows from the item that waits.
    void pickNext(double away = 30);
    /// The steepest tilt off level whose slide, one reading past a pick mark, still stops short of a fall.
    double fastestSafeAway() const;

    const std::shared_ptr<runtime::MovieClip>& plank() const { return m_plank; }
    const std::shared_ptr<runtime::MovieClip>& character() const { return m_character; }
    double position() const { return m_character->x(); }
    bool leftItemShown() const { return m_item1->visible(); }
    bool rightItemShown() const { return m_item2->visible(); }

private:
    std::shared_ptr<runtime::MovieClip> m_plank;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::shared_ptr<runtime::MovieClip> m_item1;
    std::shared_ptr<runtime::MovieClip> m_item2;
};

} // namespace client
