#pragma once

namespace plime {

/// What a container's owner releases when it takes the object off for good: listeners, loads, timers.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

} // namespace plime
