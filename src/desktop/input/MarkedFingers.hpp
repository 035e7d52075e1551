#pragma once

#include <optional>
#include <vector>

#include "platform/Input.hpp"

namespace desktop {

/// Fingers that a right click leaves down, so that one mouse can hold a point while it moves another. A right click
/// on a marked finger lifts it, and so does the loss of what it holds.
class MarkedFingers final {
public:
    /// How near a right click must come to a marked finger to lift it, in design units.
    static constexpr double REACH = 30;

    struct Finger {
        int id = 0;
        double x = 0;
        double y = 0;
    };

    /// The begin of a new finger with `newId`, or the end of the marked finger under the point.
    platform::TouchInput toggle(double x, double y, int newId);
    /// The end of this finger, if it is a marked one.
    std::optional<platform::TouchInput> lift(int id);

    const std::vector<Finger>& fingers() const { return m_fingers; }

private:
    std::vector<Finger> m_fingers;
};

} // namespace desktop
