#pragma once

#include "platform/Microphone.hpp"

namespace desktop {

/// The default capture device through OpenAL, open only while a Recording lives. What it hears is measured and
/// dropped. Loop-back is not offered: through open speakers it would howl, and nothing tells headphones apart.
class DesktopMicrophone final : public platform::Microphone {
public:
    /// Opens the device for a moment to see that it is there.
    bool isAvailable() override;
    std::unique_ptr<platform::Recording> open() override;
};

} // namespace desktop
