/*
 * Evaluates one keyframed property at a frame: it wraps the frame into the cycle, clamps outside
 * the keys and eases between them.
 */
#include "runtime/library/Track.hpp"

#include <algorithm>
#include <cmath>

namespace runtime::library {

double Track::valueAt(double frame) const {
    if (cycle > 0 && frame > 1) {
        // With cycle 10, frame 11 becomes 1 and 12.5 becomes 2.5.
        frame = std::fmod(frame - 1, cycle) + 1;
    }
    if (frame <= keys.front().frame) {
        return keys.front().value;
    }
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), frame, [](double f, const TrackKey& key) { return f < key.frame; });
    if (after == keys.end()) {
        return keys.back().value;
    }
    // Frames up to the first key have returned, so `after` has a predecessor.
    const TrackKey& before = *(after - 1);
    const double progress = (frame - before.frame) / (after->frame - before.frame);
    return before.value + (after->value - before.value) * after->ease(progress);
}

} // namespace runtime::library
