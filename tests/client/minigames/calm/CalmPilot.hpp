#pragma once

#include <functional>
#include <memory>

#include "client/minigames/common/Pilot.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Breathes into the microphone when the game asks for it, else holds a finger down, so that the circle grows into
/// the steadiest band and stays there until the heart is calm.
class CalmPilot final : public Pilot {
public:
    /// Where a finger holds the touch surface: clear of the heart, the circle and the HUD.
    static constexpr runtime::Point HOLD{700, 700};
    static constexpr int FINGER = 7;
    /// A breath well over every rule's threshold.
    static constexpr double BREATH = 40;
    static constexpr int OPEN_FRAME = 12;
    /// Inside band 1, clear of its edges so that one step either way stays in it.
    static constexpr double BAND_LOW = 0.40;
    static constexpr double BAND_HIGH = 0.44;

    using Pilot::Pilot;

    void win() override;

    /// Answers the microphone question once it is open: its buttons listen from its open frame on.
    void answer(const char* button);
    /// Past the instructions, with the input armed and the clock running.
    void reachPlay();
    /// Finds the circle and the heart.
    void takeParts();
    /// Plays by breath from now on rather than by touch.
    void breatheToPlay() { m_microphone = true; }

    double scale() const { return m_circle->scaleX(); }
    const std::shared_ptr<runtime::MovieClip>& circle() const { return m_circle; }
    const std::shared_ptr<runtime::MovieClip>& heart() const { return m_heart; }

    /// Grows the circle (a finger down, or a breath in microphone mode) or lets it shrink.
    void grow(bool on);
    void letGo() { grow(false); }
    /// Keeps the circle between `low` and `high`, as a player who watches it does, until `done` holds or the game
    /// ends; false when neither came within `limit`.
    bool steerUntil(double low, double high, const std::function<bool()>& done, platform::Milliseconds limit = 30000);
    /// The same for `ms` at most.
    void steer(double low, double high, platform::Milliseconds ms);
    /// Steers into [low, high] and returns once the circle is there.
    bool steerInto(double low, double high);

private:
    std::shared_ptr<runtime::MovieClip> m_circle;
    std::shared_ptr<runtime::MovieClip> m_heart;
    bool m_down = false;
    bool m_microphone = false;
};

} // namespace client
