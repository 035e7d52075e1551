/*
 * Plays a sound through one OpenAL source by keeping its buffer queue filled. The first service()
 * runs begin(), which decodes, queues and starts; each call then unqueues what has played, tests
 * for the end and queues more. m_queued mirrors the source's queue and m_done holds the place at
 * its head, so progress() finds the current place by walking from one through the other. m_mutex
 * guards this state between the servicing thread and callers that ask for the position or change
 * the passes.
 */
#include "desktop/audio/ChannelStream.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace desktop {

// Members are set in the order they are declared, so the rate and length are read from m_decoder
// after the move. A start of 500 ms at 44100 Hz is frame 22050; a negative one becomes 0, and one
// past the end becomes the end.
ChannelStream::ChannelStream(std::unique_ptr<SoundDecoder> decoder, platform::Milliseconds from, double volume,
                             int passes)
    : m_decoder(std::move(decoder)),
      m_rate(m_decoder->rate()),
      m_channels(m_decoder->channels()),
      m_format(m_channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16),
      m_length(std::max<std::int64_t>(m_decoder->frames(), 0)),
      m_start(std::min(m_length, static_cast<std::int64_t>(std::max(0.0, from) * m_rate / 1000))),
      // An empty sound would loop on nothing.
      m_passes(m_length == 0 ? 1 : std::max(passes, 0)),
      m_done{0, m_start} {
    m_isWhole = toMilliseconds(m_length) <= WHOLE_LIMIT;
    // OpenAL keeps an old error until it is read; clearing it here stops it from passing for a
    // failure below.
    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        throw std::runtime_error("no audio channel is free");
    }
    m_buffers.resize(m_isWhole ? 2 : STREAM_BUFFERS);
    alGenBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        // The destructor does not run after a throw here, so the source is given back by hand.
        alDeleteSources(1, &m_source);
        throw std::runtime_error("no audio buffer is free");
    }
    setVolume(volume);
    if (!m_isWhole) {
        m_free = m_buffers;
    }
}

ChannelStream::~ChannelStream() {
    // Buffers cannot be deleted while attached, and a queue can be detached only from a source
    // that is not playing, hence this order.
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    alDeleteSources(1, &m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
}

void ChannelStream::begin() {
    m_begun = true;
    // Only the worker touches the decoder, and the whole sound waits here rather than under the lock.
    std::vector<std::int16_t> samples;
    if (m_isWhole) {
        samples = m_decoder->read(m_length);
    }
    const std::lock_guard lock(m_mutex);
    if (m_isWhole) {
        installWhole(samples);
    }
    if (m_start >= m_length) {
        // Started at its end: the first pass is over before it begins.
        m_start = 0;
        m_done = {1, 0};
        m_passesQueued = 1;
    }
    if (m_decoder) {
        m_readFrame = m_start;
        m_decoder->seek(m_start);
    }
    while (mayQueue() && queueNext()) {
    }
    alSourcePlay(m_source);
}

void ChannelStream::installWhole(const std::vector<std::int16_t>& samples) {
    // From here on, a null m_decoder is what marks a whole sound for queueNext() and
    // unqueuePlayed().
    m_decoder.reset();
    // Some headers overstate the length; what decodes is the sound.
    m_length = static_cast<std::int64_t>(samples.size()) / m_channels;
    m_start = std::min(m_start, m_length);
    m_done.frame = m_start;
    if (m_length == 0) {
        m_passes = 1;
    }
    const auto bytes = [&](std::int64_t frames) { return static_cast<ALsizei>(frames * m_channels * 2); };
    m_whole = m_buffers[0];
    alBufferData(m_whole, m_format, samples.data(), bytes(m_length), m_rate);
    // With 1000 frames and a start at 400, the tail holds the last 600; later passes use the whole
    // buffer.
    if (m_start > 0 && m_start < m_length) {
        m_tail = m_buffers[1];
        alBufferData(m_tail, m_format, samples.data() + m_start * m_channels, bytes(m_length - m_start), m_rate);
    }
}

platform::Milliseconds ChannelStream::toMilliseconds(std::int64_t frames) const {
    return static_cast<double>(frames) * 1000.0 / m_rate;
}

std::int64_t ChannelStream::playedOfQueue() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    // A stopped source reports offset 0, though its whole queue has played.
    if (state == AL_STOPPED) {
        return std::accumulate(m_queued.begin(), m_queued.end(), std::int64_t{0},
                               [](std::int64_t sum, const Queued& queued) { return sum + queued.frames; });
    }
    ALint offset = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

ChannelStream::Progress ChannelStream::progress() const {
    if (m_ended) {
        return {m_done.passes, m_length};
    }
    Progress at = m_done;
    std::int64_t offset = playedOfQueue();
    // With m_done at {0, 0}, two queued passes of 44100 frames and an offset of 50000, the first
    // entry takes 44100 and ends a pass, which leaves {1, 5900}. On the last pass the frame is not
    // reset, so the position rests at the end.
    for (const Queued& queued : m_queued) {
        if (offset < queued.frames) {
            at.frame += offset;
            break;
        }
        offset -= queued.frames;
        at.frame += queued.frames;
        if (queued.endsPass) {
            ++at.passes;
            if (isLastPass(at.passes)) {
                break;
            }
            at.frame = 0;
        }
    }
    return at;
}

bool ChannelStream::mayQueue() const {
    if (isLastPass(m_passesQueued)) {
        return false;
    }
    if (m_queued.empty() || !m_queued.back().endsPass) {
        return true;
    }
    const std::int64_t queued =
        std::accumulate(m_queued.begin(), m_queued.end(), std::int64_t{0},
                        [](std::int64_t sum, const Queued& entry) { return sum + entry.frames; });
    // Waiting until the seam is near leaves time for setPasses() to lower the count. An endless 30
    // ms sound is queued four times at the start: 90 ms is still under the lead, 120 is not.
    return toMilliseconds(queued - playedOfQueue()) < PASS_LEAD;
}

void ChannelStream::enqueue(ALuint buffer, std::int64_t frames, bool endsPass) {
    alSourceQueueBuffers(m_source, 1, &buffer);
    m_queued.push_back({buffer, frames, endsPass});
    if (endsPass) {
        ++m_passesQueued;
    }
}

bool ChannelStream::queueNext() {
    if (m_decoder) {
        return queueStreamed();
    }
    if (m_length == 0) {
        return false;
    }
    // The same buffer may sit in the queue more than once.
    if (m_passesQueued == 0 && m_tail != 0) {
        enqueue(m_tail, m_length - m_start, true);
    } else {
        enqueue(m_whole, m_length, true);
    }
    return true;
}

bool ChannelStream::queueStreamed() {
    if (m_free.empty()) {
        return false;
    }
    if (m_readFrame >= m_length) {
        m_decoder->seek(0);
        m_readFrame = 0;
    }
    // At 44100 Hz a chunk is 11025 frames; a pass of 100000 takes nine of them and one of 775.
    const auto chunk = static_cast<std::int64_t>(STREAM_BUFFER * m_rate / 1000);
    const std::int64_t wanted = std::min(chunk, m_length - m_readFrame);
    const std::vector<std::int16_t> samples = m_decoder->read(wanted);
    const std::int64_t got = static_cast<std::int64_t>(samples.size()) / m_channels;
    if (got < wanted) {
        // The file ends before its header says: it ends here, on every pass.
        m_length = m_readFrame + got;
    }
    m_readFrame += got;
    if (got == 0) {
        // Nothing more decodes, so the last queued buffer, if its pass is still open, becomes that
        // pass's end. Otherwise the count drops to the passes already queued, but at least 1, so
        // that even an endless sound can end.
        if (!m_queued.empty() && !m_queued.back().endsPass) {
            m_queued.back().endsPass = true;
            ++m_passesQueued;
        } else {
            m_passes = std::max(m_passesQueued, 1);
        }
        return false;
    }
    const ALuint buffer = m_free.back();
    m_free.pop_back();
    alBufferData(buffer, m_format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), m_rate);
    enqueue(buffer, got, m_readFrame >= m_length);
    return true;
}

void ChannelStream::unqueuePlayed() {
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !m_queued.empty(); --processed) {
        const Queued played = m_queued.front();
        m_queued.pop_front();
        ALuint buffer = played.buffer;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        // The buffers of a whole sound keep their samples for later passes, so they never join the
        // free list.
        if (m_decoder) {
            m_free.push_back(buffer);
        }
        m_done.frame += played.frames;
        if (played.endsPass) {
            ++m_done.passes;
            m_done.frame = 0;
        }
    }
}

bool ChannelStream::service() {
    if (!m_begun) {
        begin();
    }
    const std::lock_guard lock(m_mutex);
    if (m_ended) {
        return false;
    }
    unqueuePlayed();
    if (isLastPass(m_done.passes)) {
        // A count lowered once the next pass was queued: cut it at the seam rather than play it.
        alSourceStop(m_source);
        m_ended = true;
        return true;
    }
    bool refilled = false;
    while (mayQueue() && queueNext()) {
        refilled = true;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && refilled) {
        // The queue ran dry before it was refilled: carry on rather than end early.
        alSourcePlay(m_source);
        return false;
    }
    // A source that stopped after the unqueueing above still has entries; the next service()
    // counts them before the end is reported.
    if (state == AL_STOPPED && m_queued.empty()) {
        m_ended = true;
    }
    return m_ended;
}

platform::Milliseconds ChannelStream::position() {
    const std::lock_guard lock(m_mutex);
    return toMilliseconds(progress().frame);
}

int ChannelStream::passesPlayed() {
    const std::lock_guard lock(m_mutex);
    return progress().passes;
}

void ChannelStream::setPasses(int passes) {
    const std::lock_guard lock(m_mutex);
    if (m_length == 0 || m_ended) {
        return;
    }
    // The pass now playing is always finished: with two ended, a request for 1 becomes 3.
    m_passes = passes <= 0 ? platform::Audio::ENDLESS : std::max(passes, progress().passes + 1);
}

void ChannelStream::setVolume(double volume) {
    // clamp() would let NaN through, so values that are not finite become silence first.
    alSourcef(m_source, AL_GAIN, static_cast<ALfloat>(std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0)));
}

} // namespace desktop
