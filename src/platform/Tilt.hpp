#pragma once

#include <memory>

namespace platform {

/// In units of gravity, along the screen's axes.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The sensor runs for as long as this lives.
class TiltSensor {
public:
    virtual ~TiltSensor() = default;

    virtual Acceleration read() = 0;
};

class Tilt {
public:
    virtual ~Tilt() = default;

    virtual bool isSupported() const = 0;
    /// Null when it is not supported.
    virtual std::unique_ptr<TiltSensor> open() = 0;
};

} // namespace platform
