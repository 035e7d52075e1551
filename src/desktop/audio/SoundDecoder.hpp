#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.hpp"

namespace desktop {

/// Reads a sound that libsndfile knows (Ogg Vorbis above all) from its file or its bytes, as 16-bit samples.
class SoundDecoder final {
public:
    /// Throws std::runtime_error naming the sound and the reason when it cannot be read.
    explicit SoundDecoder(const platform::SoundSource& source);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int rate() const { return m_info.samplerate; }
    /// 1 or 2.
    int channels() const { return m_info.channels; }
    std::int64_t frames() const { return m_info.frames; }

    /// Clamped to the sound.
    void seek(std::int64_t frame);
    /// Up to `frames` frames, interleaved; fewer, or none, at the end.
    std::vector<std::int16_t> read(std::int64_t frames);

private:
    struct Memory {
        std::shared_ptr<const std::string> bytes;
        sf_count_t offset = 0;
    };

    Memory m_memory;
    SF_INFO m_info{};
    SNDFILE* m_file = nullptr;
};

} // namespace desktop
