#pragma once

#include <functional>
#include <memory>

#include "runtime/tween/Easing.hpp"

namespace runtime {

struct TweenOptions {
    /// Seconds, or frames with useFrames. Zero sets the values at the next update.
    double time = 0;
    /// Before the start, in the same unit as time.
    double delay = 0;
    bool useFrames = false;
    Easing transition = easing::outExpo;
    /// When the delay is over, before the first values are set.
    std::function<void()> onStart;
    /// After each update of the values, the last one included.
    std::function<void()> onUpdate;
    /// After the final values are set; not for a tween that was removed or taken over.
    std::function<void()> onComplete;
    /// Once it is gone the tween does nothing more, callbacks included. Without one the tween always runs.
    std::weak_ptr<const void> owner;
};

} // namespace runtime
