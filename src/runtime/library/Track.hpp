#pragma once

#include <vector>

#include "runtime/tween/Easing.hpp"

namespace runtime::library {

/// One key of a track: at `frame` the value is `value`, reached from the previous key along `ease`.
struct TrackKey {
    int frame = 1;
    double value = 0;
    Easing ease = easing::inOutSine;

    bool operator==(const TrackKey&) const = default;
};

/// A property over a clip's frames. A plain number is one key that is not animated: the timeline writes it once,
/// where an animated track is written on every frame.
struct Track {
    /// Frames strictly increasing; never empty.
    std::vector<TrackKey> keys;
    /// Frame cycle + 1 is frame 1 again; 0 for no cycle.
    double cycle = 0;
    bool animated = false;

    static Track constant(double value) { return Track{{TrackKey{1, value}}, 0, false}; }

    /// `frame` counts from 1 and may be fractional. Holds the first value before the first key and the last after
    /// the last; between two keys follows the easing of the later one.
    double valueAt(double frame) const;
};

} // namespace runtime::library
