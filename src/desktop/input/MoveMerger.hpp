#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/Input.hpp"

namespace desktop {

/// Lets at most 60 moves a second through for each finger, so that a fast mouse scores like a finger. A move that
/// comes too soon is held, replaced by any later one, and goes out when its time comes or just before the finger ends.
class MoveMerger final {
public:
    static constexpr platform::Milliseconds INTERVAL = 1000.0 / 60;

    /// The move to deliver now, or nothing when it is held.
    std::optional<platform::TouchInput> move(const platform::TouchInput& move, platform::Milliseconds now);
    /// The held move of a finger that is ending, if any, which must go out before the end. Forgets the finger.
    std::optional<platform::TouchInput> end(int id);
    /// The held moves whose time has come, in the order of their fingers' ids.
    std::vector<platform::TouchInput> due(platform::Milliseconds now);
    /// When the next held move is due.
    std::optional<platform::Milliseconds> nextDue() const;

private:
    struct Finger {
        platform::Milliseconds lastSent = 0;
        std::optional<platform::TouchInput> held;
    };

    std::map<int, Finger> m_fingers;
};

} // namespace desktop
