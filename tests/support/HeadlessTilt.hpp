#pragma once

#include <memory>

#include "platform/Tilt.hpp"
#include "support/HeadlessClock.hpp"
#include "support/Timed.hpp"

namespace headless {

/// An accelerometer that reads scripted values. Unsupported until told otherwise, as on most desktops.
class HeadlessTilt final : public platform::Tilt {
public:
    explicit HeadlessTilt(const HeadlessClock& clock) : m_clock(clock) {}

    bool isSupported() const override { return m_supported; }
    std::unique_ptr<platform::TiltSensor> open() override;

    void setSupported(bool supported) { m_supported = supported; }
    void setReadings(Timed<platform::Acceleration> readings) { m_readings = std::move(readings); }

    /// How many sensors are open now.
    int openSensors() const { return m_open; }

private:
    class Sensor;

    const HeadlessClock& m_clock;
    bool m_supported = false;
    Timed<platform::Acceleration> m_readings;
    int m_open = 0;
};

} // namespace headless
