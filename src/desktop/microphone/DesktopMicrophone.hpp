#pragma once

#include "platform/Microphone.hpp"

namespace desktop {

/// The default capture device through OpenAL, open only while a Recording lives. Its activity level follows the
/// room's noise floor (BreathMeter), so that the room reads 0 and a breath well above a game's threshold of a few
/// points. Its loop-back plays what stands out of the room, quietly and never for longer than a breath
/// (HowlGuard), so that open speakers cannot howl. Nothing it hears is stored.
class DesktopMicrophone final : public platform::Microphone {
public:
    /// Opens the device for a moment to see that it is there.
    bool isAvailable() override;
    std::unique_ptr<platform::Recording> open() override;
};

} // namespace desktop
