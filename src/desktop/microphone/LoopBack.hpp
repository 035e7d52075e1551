#pragma once

#include <AL/al.h>

#include <cstdint>
#include <span>
#include <vector>

namespace desktop {

/// Plays what the microphone hears on the speakers, through a source of the process's OpenAL output, a few
/// hundredths of a second late. Without a source to play on it stays silent. What comes faster than the speakers
/// play is dropped rather than queued, so that the delay never grows.
class LoopBack final {
public:
    explicit LoopBack(int rate);
    ~LoopBack();
    LoopBack(const LoopBack&) = delete;
    LoopBack& operator=(const LoopBack&) = delete;

    /// Queues mono samples at this gain; a gain of 0 plays nothing.
    void play(std::span<const std::int16_t> samples, double gain);

private:
    void reclaim();

    int m_rate;
    ALuint m_source = 0;
    bool m_ready = false;
    std::vector<ALuint> m_buffers;
    std::vector<ALuint> m_free;
};

} // namespace desktop
