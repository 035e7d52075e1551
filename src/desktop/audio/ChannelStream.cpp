#include "desktop/audio/ChannelStream.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace desktop {

ChannelStream::ChannelStream(std::unique_ptr<SoundDecoder> decoder, platform::Milliseconds from, double volume)
    : m_decoder(std::move(decoder)),
      m_rate(m_decoder->rate()),
      m_format(m_decoder->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16),
      m_from(std::max(0.0, from)) {
    const auto start = std::min(m_decoder->frames(), static_cast<std::int64_t>(m_from * m_rate / 1000));
    m_from = toMilliseconds(start);
    m_decoder->seek(start);
    const std::int64_t left = m_decoder->frames() - start;
    const bool whole = toMilliseconds(left) <= WHOLE_LIMIT;

    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        throw std::runtime_error("no audio channel is free");
    }
    m_buffers.resize(whole ? 1 : STREAM_BUFFERS);
    alGenBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &m_source);
        throw std::runtime_error("no audio buffer is free");
    }
    m_free = m_buffers;
    setVolume(volume);

    const auto chunk =
        whole ? std::max<std::int64_t>(left, 1) : static_cast<std::int64_t>(STREAM_BUFFER * m_rate / 1000);
    while (!m_free.empty() && queueNext(chunk)) {
    }
    if (whole) {
        m_decoder.reset();
    }
    alSourcePlay(m_source);
}

ChannelStream::~ChannelStream() {
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    alDeleteSources(1, &m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
}

platform::Milliseconds ChannelStream::toMilliseconds(std::int64_t frames) const {
    return static_cast<double>(frames) * 1000.0 / m_rate;
}

bool ChannelStream::queueNext(std::int64_t frames) {
    if (!m_decoder || m_free.empty()) {
        return false;
    }
    const std::vector<std::int16_t> samples = m_decoder->read(frames);
    if (samples.empty()) {
        m_decoder.reset();
        return false;
    }
    const ALuint buffer = m_free.back();
    m_free.pop_back();
    alBufferData(buffer, m_format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), m_rate);
    alSourceQueueBuffers(m_source, 1, &buffer);
    m_queued.emplace_back(buffer, static_cast<std::int64_t>(samples.size()) / (m_format == AL_FORMAT_STEREO16 ? 2 : 1));
    return true;
}

bool ChannelStream::service() {
    const std::lock_guard lock(m_mutex);
    if (m_ended) {
        return false;
    }
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !m_queued.empty(); --processed) {
        ALuint buffer = m_queued.front().first;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_played += m_queued.front().second;
        m_queued.pop_front();
        m_free.push_back(buffer);
    }
    const auto chunk = static_cast<std::int64_t>(STREAM_BUFFER * m_rate / 1000);
    bool refilled = false;
    while (queueNext(chunk)) {
        refilled = true;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && refilled) {
        // The stream ran dry before it was refilled: carry on rather than end early.
        alSourcePlay(m_source);
        return false;
    }
    if (state == AL_STOPPED && !m_decoder) {
        for (const auto& [buffer, frames] : m_queued) {
            m_played += frames;
        }
        m_ended = true;
    }
    return m_ended;
}

platform::Milliseconds ChannelStream::position() {
    const std::lock_guard lock(m_mutex);
    ALint offset = 0;
    if (!m_ended) {
        alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    }
    return m_from + toMilliseconds(m_played + offset);
}

void ChannelStream::setVolume(double volume) {
    alSourcef(m_source, AL_GAIN, static_cast<ALfloat>(std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0)));
}

} // namespace desktop
