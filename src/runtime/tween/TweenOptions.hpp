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
    /// When a newer tween takes one of its properties over.
    std::function<void()> onOverwrite;
    /// Values are set rounded to whole numbers.
    bool rounded = false;
    /// Updates passed over between two that set values; the last one always sets them.
    int skipUpdates = 0;
    /// Once it is gone the tween does nothing more, callbacks included. Without one the tween always runs.
    std::weak_ptr<const void> owner;
};

} // namespace runtime
