#pragma once

#include <AL/al.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "desktop/audio/SoundDecoder.hpp"
#include "platform/Audio.hpp"

namespace desktop {

/// One OpenAL source playing one pass of a sound. A short sound is decoded whole; a longer one is streamed through a
/// few buffers that service() refills, so that starting it costs a fraction of a frame. Thread-safe.
class ChannelStream final {
public:
    /// Decoded whole when this much or less is left to play.
    static constexpr platform::Milliseconds WHOLE_LIMIT = 2000;
    static constexpr platform::Milliseconds STREAM_BUFFER = 250;
    static constexpr int STREAM_BUFFERS = 4;

    /// Starts playing. Throws std::runtime_error when OpenAL has no source left.
    ChannelStream(std::unique_ptr<SoundDecoder> decoder, platform::Milliseconds from, double volume);
    ~ChannelStream();
    ChannelStream(const ChannelStream&) = delete;
    ChannelStream& operator=(const ChannelStream&) = delete;

    /// Refills the buffers that have played. True once, when the sound has ended.
    bool service();
    platform::Milliseconds position();
    void setVolume(double volume);

private:
    bool queueNext(std::int64_t frames);
    platform::Milliseconds toMilliseconds(std::int64_t frames) const;

    std::mutex m_mutex;
    std::unique_ptr<SoundDecoder> m_decoder;
    int m_rate;
    ALenum m_format;
    platform::Milliseconds m_from;
    ALuint m_source = 0;
    std::vector<ALuint> m_free;
    std::deque<std::pair<ALuint, std::int64_t>> m_queued;
    std::vector<ALuint> m_buffers;
    std::int64_t m_played = 0;
    bool m_ended = false;
};

} // namespace desktop
