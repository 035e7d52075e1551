/*
 * Times the current loud or quiet stretch, each resetting the other, and derives the gain from the
 * two.
 */
#include "desktop/microphone/HowlGuard.hpp"

namespace desktop {

double HowlGuard::gain(double level, double seconds) {
    if (level < GATE_LEVEL) {
        m_loud = 0;
        m_quiet += seconds;
        // Quiet must be unbroken: 0.3 s, a sound, then 0.3 s more does not unmute.
        if (m_quiet >= QUIET_SECONDS) {
            m_muted = false;
        }
        return 0;
    }
    m_quiet = 0;
    m_loud += seconds;
    if (m_loud > LONGEST_BREATH_SECONDS) {
        m_muted = true;
    }
    return m_muted ? 0 : GAIN;
}

} // namespace desktop
