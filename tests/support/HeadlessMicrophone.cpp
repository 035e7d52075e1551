/*
 * Hands out recordings that read their level from the microphone's script at the current virtual
 * time.
 */
#include "support/HeadlessMicrophone.hpp"

#include "support/OpenCount.hpp"

namespace headless {

class HeadlessMicrophone::Recording final : public platform::Recording {
public:
    // Refers to the microphone, so it must not outlive it; m_open counts the recording for as long
    // as it exists.
    explicit Recording(HeadlessMicrophone& microphone) : m_microphone(microphone), m_open(microphone.m_open) {}

    double activityLevel() override { return m_microphone.m_levels.at(m_microphone.m_clock.now()); }
    void setLoopBack(bool loopBack) override { m_microphone.m_loopBack = loopBack; }

private:
    HeadlessMicrophone& m_microphone;
    OpenCount m_open;
};

std::unique_ptr<platform::Recording> HeadlessMicrophone::open() {
    // Checked here only: a recording already open keeps working.
    if (!m_available) {
        return nullptr;
    }
    return std::make_unique<Recording>(*this);
}

} // namespace headless
