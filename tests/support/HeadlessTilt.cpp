#include "support/HeadlessTilt.hpp"

namespace headless {

class HeadlessTilt::Sensor final : public platform::TiltSensor {
public:
    explicit Sensor(HeadlessTilt& tilt) : m_tilt(tilt) { ++m_tilt.m_open; }
    Sensor(const Sensor&) = delete;
    Sensor& operator=(const Sensor&) = delete;
    ~Sensor() override { --m_tilt.m_open; }

    platform::Acceleration read() override { return m_tilt.m_readings.at(m_tilt.m_clock.now()); }

private:
    HeadlessTilt& m_tilt;
};

std::unique_ptr<platform::TiltSensor> HeadlessTilt::open() {
    if (!m_supported) {
        return nullptr;
    }
    return std::make_unique<Sensor>(*this);
}

} // namespace headless
