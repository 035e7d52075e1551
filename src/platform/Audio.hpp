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

/// One sound playing one or more passes back to back. Destroying it stops the sound, and its end is then never
/// reported.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    /// Within the current pass; after the last one, its end.
    virtual Milliseconds position() const = 0;
    /// The passes that have ended so far.
    virtual int passesPlayed() const = 0;
    /// How many passes to play in all, counted from play(); 0 for until stopped. The current pass always plays to
    /// its end, so a count at or below passesPlayed() ends the sound there.
    virtual void setPasses(int passes) = 0;
    virtual void setVolume(double volume) = 0;
};

class Audio {
public:
    /// For `passes`: play until the channel is destroyed.
    static constexpr int ENDLESS = 0;

    virtual ~Audio() = default;

    /// Null when the sound cannot be decoded or no channel is free. The first pass starts at `from`, the next ones at
    /// the start, each right where the last ended. `onEnd` comes through Input::wait(), once, after the last pass.
    virtual std::unique_ptr<AudioChannel> play(const SoundSource& source, Milliseconds from, double volume,
                                               Completion onEnd, int passes = 1) = 0;
};

} // namespace platform
