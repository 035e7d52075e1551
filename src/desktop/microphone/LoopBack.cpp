/*
 * Streams short pieces of sound through one OpenAL source. Every buffer made stays listed in
 * m_buffers until destruction, while m_free holds those that are not queued. Each play() first
 * takes back the buffers that have finished, then fills a free one, or makes one while there are
 * fewer than six.
 */
#include "desktop/microphone/LoopBack.hpp"

namespace desktop {
namespace {

/// About a fifth of a second at the capture's pace: more would be heard as an echo.
constexpr std::size_t MOST_BUFFERS = 6;

} // namespace

LoopBack::LoopBack(int rate) : m_rate(rate) {
    // Clears any earlier error, so that the check below speaks only for alGenSources.
    alGetError();
    alGenSources(1, &m_source);
    m_ready = alGetError() == AL_NO_ERROR;
    if (m_ready) {
        // Placed relative to the listener, the source stays with it wherever the listener moves.
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
}

LoopBack::~LoopBack() {
    if (!m_ready) {
        return;
    }
    alSourceStop(m_source);
    // OpenAL refuses to delete a buffer that is still attached to a source, so the queue is
    // emptied first.
    alSourcei(m_source, AL_BUFFER, 0);
    alDeleteSources(1, &m_source);
    if (!m_buffers.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    }
}

void LoopBack::reclaim() {
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_free.push_back(buffer);
    }
}

void LoopBack::play(std::span<const std::int16_t> samples, double gain) {
    if (!m_ready || samples.empty() || gain <= 0) {
        return;
    }
    reclaim();
    if (m_free.empty()) {
        if (m_buffers.size() >= MOST_BUFFERS) {
            return;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) {
            return;
        }
        m_buffers.push_back(buffer);
        m_free.push_back(buffer);
    }
    const ALuint buffer = m_free.back();
    m_free.pop_back();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), m_rate);
    alSourceQueueBuffers(m_source, 1, &buffer);
    // The gain belongs to the source, so it also changes pieces that are queued but not yet heard.
    alSourcef(m_source, AL_GAIN, static_cast<ALfloat>(gain));
    ALint state = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    // A source stops by itself when its queue runs dry and must be started again.
    if (state != AL_PLAYING) {
        alSourcePlay(m_source);
    }
}

} // namespace desktop
