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

/// One OpenAL source playing one or more passes of a sound back to back. A short sound is decoded whole and its
/// buffer queued once a pass; a longer one is streamed through a few buffers that service() refills, wrapping to the
/// start of the file at its end. Nothing is decoded before the first service(), which the audio worker runs, so that
/// starting a sound never holds up a frame. The next pass is queued on the same source before the current one ends,
/// so no seam waits for the caller. Thread-safe.
class ChannelStream final {
public:
    /// Decoded whole when the sound lasts this long or less.
    static constexpr platform::Milliseconds WHOLE_LIMIT = 2000;
    static constexpr platform::Milliseconds STREAM_BUFFER = 250;
    static constexpr int STREAM_BUFFERS = 4;
    /// The next pass is queued once less than this is left to play: far more than a service period, so that the seam
    /// is never starved, and late enough that a lowered count rarely finds the next pass already queued.
    static constexpr platform::Milliseconds PASS_LEAD = 100;

    /// Plays `passes` passes (0: until destroyed), the first from `from`, from the first service() on. Throws
    /// std::runtime_error when OpenAL has no source left.
    ChannelStream(std::unique_ptr<SoundDecoder> decoder, platform::Milliseconds from, double volume, int passes);
    ~ChannelStream();
    ChannelStream(const ChannelStream&) = delete;
    ChannelStream& operator=(const ChannelStream&) = delete;

    /// Refills what has played and queues the next pass when it is due. True once, when the last pass has ended.
    bool service();
    /// Within the current pass; the end of the last one once it has ended.
    platform::Milliseconds position();
    int passesPlayed();
    /// In all, counted from the start; 0 for endless. Lowered within PASS_LEAD of a seam, the next pass is already
    /// queued: it is cut at the next service, so its first milliseconds are heard.
    void setPasses(int passes);
    void setVolume(double volume);

private:
    struct Queued {
        ALuint buffer;
        std::int64_t frames;
        bool endsPass;
    };
    /// Where the source is: passes ended, and the frame of the file within the current one.
    struct Progress {
        int passes;
        std::int64_t frame;
    };

    /// Decodes what the first queue needs and starts the source; the decoding holds no lock.
    void begin();
    void installWhole(const std::vector<std::int16_t>& samples);
    Progress progress() const;
    std::int64_t playedOfQueue() const;
    bool mayQueue() const;
    bool queueNext();
    bool queueStreamed();
    void enqueue(ALuint buffer, std::int64_t frames, bool endsPass);
    void unqueuePlayed();
    bool isLastPass(int passes) const { return m_passes != platform::Audio::ENDLESS && passes >= m_passes; }
    platform::Milliseconds toMilliseconds(std::int64_t frames) const;

    mutable std::mutex m_mutex;
    std::unique_ptr<SoundDecoder> m_decoder;
    int m_rate;
    int m_channels;
    ALenum m_format;
    std::int64_t m_length;
    /// The frame that the first pass starts at.
    std::int64_t m_start;
    int m_passes;
    ALuint m_source = 0;
    std::vector<ALuint> m_buffers;
    /// Whole sounds: the sound, and its part from m_start for the first pass.
    ALuint m_whole = 0;
    ALuint m_tail = 0;
    /// Streamed sounds: buffers not queued, and the next frame that the decoder reads.
    std::vector<ALuint> m_free;
    std::int64_t m_readFrame = 0;
    std::deque<Queued> m_queued;
    /// Pass ends queued so far, unqueued ones included.
    int m_passesQueued = 0;
    /// Where the source was at the head of m_queued.
    Progress m_done;
    bool m_ended = false;
    /// Decoded whole rather than streamed.
    bool m_isWhole = false;
    /// Set by the worker alone, once begin() has run.
    bool m_begun = false;
};

} // namespace desktop
