#pragma once

#include <memory>

namespace platform {

/// An open microphone. Destroying it closes the device. Nothing that it hears is stored.
class Recording {
public:
    virtual ~Recording() = default;

    /// How loud it is now, from 0 to 100.
    virtual double activityLevel() = 0;
    /// Whether the speaker plays what the microphone hears.
    virtual void setLoopBack(bool loopBack) = 0;
};

class Microphone {
public:
    virtual ~Microphone() = default;

    /// There is a device, and the user lets the application use it. Does not leave it open.
    virtual bool isAvailable() = 0;
    /// Null when it is not available.
    virtual std::unique_ptr<Recording> open() = 0;
};

} // namespace platform
