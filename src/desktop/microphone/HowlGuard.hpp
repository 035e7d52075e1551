#pragma once

namespace desktop {

/// Keeps the microphone's loop-back from howling. A howl is the speaker feeding the microphone feeding the speaker:
/// a sound that never stops. So the loop-back passes only what stands out of the room (a breath, not the hiss that
/// would build up), at a gain well under one, and it goes quiet once a sound has lasted longer than a breath; it
/// opens again only after the microphone has been quiet for a moment, which with the loop broken it soon is.
class HowlGuard final {
public:
    static constexpr double GAIN = 0.35;
    /// An activity level under this is the room, and is not played back.
    static constexpr double GATE_LEVEL = 3;
    static constexpr double LONGEST_BREATH_SECONDS = 4;
    static constexpr double QUIET_SECONDS = 0.5;

    /// The gain for the window just heard, of this level and length.
    double gain(double level, double seconds);
    bool muted() const { return m_muted; }

private:
    double m_loud = 0;
    double m_quiet = 0;
    bool m_muted = false;
};

} // namespace desktop
