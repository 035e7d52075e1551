#pragma once

#include <cstdint>

namespace platform {

using Milliseconds = double;

/// Time and chance. A test replaces both, and so runs the same way every time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since the application started; never goes back.
    virtual Milliseconds now() const = 0;
    /// Milliseconds since 1970, UTC.
    virtual std::int64_t date() const = 0;
    /// Uniform in [0, 1).
    virtual double random() = 0;
    /// A clock that moves only when its owner moves it: work on other threads is then waited for rather than given
    /// time, so that a run is the same every time.
    virtual bool isVirtual() const { return false; }
};

} // namespace platform
