#pragma once

#include <memory>

#include "client/minigames/common/Pilot.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Sorts the queue as fast as the game takes it: each front item, as soon as the last one has landed, flung to the
/// buddy when it is good and to the bin when it is bad. Every good item given and none bad caps the social points,
/// and the speed caps the physic points.
class BoostPilot final : public Pilot {
public:
    static constexpr runtime::Point TO_TRASH{250, 460};
    static constexpr runtime::Point TO_BUDDY{1130, 460};
    /// A flick of two frames: long enough for the grab to follow the finger out of the touch area.
    static constexpr platform::Milliseconds FLICK_MS = 34;

    using Pilot::Pilot;

    void win() override;

    /// The item at the front place in full colour, ready to be grabbed once the one before has landed; null while
    /// none is.
    std::shared_ptr<runtime::MovieClip> frontItem() const;
    /// The item a clip of the queue shows: 1 to 3 good, 4 to 6 bad.
    static int content(const runtime::MovieClip& item);
    static bool isGood(int content) { return content <= 3; }

private:
    void throwFront();

    std::shared_ptr<runtime::MovieClip> m_thrown;
};

} // namespace client
