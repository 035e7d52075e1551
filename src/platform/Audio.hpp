#pragma once

#include <memory>
#include <string>

#include "platform/Clock.hpp"
#include "platform/Input.hpp"

namespace platform {

/// An encoded sound: a file, or bytes that were downloaded.
struct SoundSource {
    /// For messages and test records.
    std::string name;
    /// As Files::locateAsset() gives it; used when there are no bytes.
    std::string file;
    std::shared_ptr<const std::string> bytes;
};

/// One pass of one sound. Destroying it stops the sound, and its end is then never reported.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    virtual Milliseconds position() const = 0;
    virtual void setVolume(double volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Null when the sound cannot be decoded or no channel is free. `onEnd` comes through Input::wait().
    virtual std::unique_ptr<AudioChannel> play(const SoundSource& source, Milliseconds from, double volume,
                                               Completion onEnd) = 0;
};

} // namespace platform
