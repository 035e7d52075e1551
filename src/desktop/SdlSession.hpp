#pragma once

namespace desktop {

/// SDL's video, events and sensors, from construction to destruction. Throws std::runtime_error("no display: ...")
/// when no display opens.
class SdlSession final {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

} // namespace desktop
