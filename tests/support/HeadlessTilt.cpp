/*
 * Hands out sensors that look up the scripted reading for the virtual now.
 */
#include "support/HeadlessTilt.hpp"

#include "support/OpenCount.hpp"

namespace headless {

class HeadlessTilt::Sensor final : public platform::TiltSensor {
public:
    explicit Sensor(HeadlessTilt& tilt) : m_tilt(tilt), m_open(tilt.m_open) {}

    platform::Acceleration read() override { return m_tilt.m_readings.at(m_tilt.m_clock.now()); }

private:
    // The readings stay in the parent, which must outlive the sensor; new ones reach sensors
    // already open.
    HeadlessTilt& m_tilt;
    OpenCount m_open;
};

std::unique_ptr<platform::TiltSensor> HeadlessTilt::open() {
    if (!m_supported) {
        return nullptr;
    }
    return std::make_unique<Sensor>(*this);
}

} // namespace headless
