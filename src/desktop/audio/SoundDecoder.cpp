/*
 * Opens a sound through libsndfile, from shared bytes when the source has them and otherwise from
 * its path, and hands out interleaved 16-bit samples. For bytes, a table of callbacks lets the
 * library treat the string as a file, with m_memory holding the string and the read position. The
 * constructor either leaves an open handle with one or two channels or throws, so seek() and
 * read() use the handle without checking it.
 */
#include "desktop/audio/SoundDecoder.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int MAX_CHANNELS = 2;

template <typename Memory>
SF_VIRTUAL_IO memoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* data) -> sf_count_t {
        return static_cast<sf_count_t>(static_cast<Memory*>(data)->bytes->size());
    };
    io.seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
        auto* memory = static_cast<Memory*>(data);
        const auto size = static_cast<sf_count_t>(memory->bytes->size());
        const sf_count_t base = whence == SEEK_CUR ? memory->offset : whence == SEEK_END ? size : 0;
        // The position stays within 0 and the size, which keeps `left` in the read callback from
        // going negative. With 100 bytes, SEEK_END and -30 give 70, while SEEK_END and 20 give
        // 100.
        memory->offset = std::clamp<sf_count_t>(base + offset, 0, size);
        return memory->offset;
    };
    io.read = [](void* target, sf_count_t count, void* data) -> sf_count_t {
        auto* memory = static_cast<Memory*>(data);
        const sf_count_t left = static_cast<sf_count_t>(memory->bytes->size()) - memory->offset;
        const sf_count_t taken = std::clamp<sf_count_t>(count, 0, left);
        std::memcpy(target, memory->bytes->data() + memory->offset, static_cast<std::size_t>(taken));
        memory->offset += taken;
        return taken;
    };
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* data) -> sf_count_t { return static_cast<Memory*>(data)->offset; };
    return io;
}

} // namespace

SoundDecoder::SoundDecoder(const platform::SoundSource& source) {
    if (source.bytes) {
        m_memory.bytes = source.bytes;
        SF_VIRTUAL_IO io = memoryIo<Memory>();
        // The library keeps the address of m_memory for later callbacks, so it is a member; the
        // callback table is copied and may be a local.
        m_file = sf_open_virtual(&io, SFM_READ, &m_info, &m_memory);
    } else {
        m_file = sf_open(source.file.c_str(), SFM_READ, &m_info);
    }
    if (m_file == nullptr) {
        throw std::runtime_error(source.name + ": " + sf_strerror(nullptr));
    }
    if (m_info.channels < 1 || m_info.channels > MAX_CHANNELS || m_info.samplerate <= 0) {
        // A constructor that throws gets no destructor call, so the handle is closed here.
        sf_close(m_file);
        throw std::runtime_error(source.name + ": " + std::to_string(m_info.channels) + " channels at " +
                                 std::to_string(m_info.samplerate) + " Hz cannot be played");
    }
}

SoundDecoder::~SoundDecoder() {
    sf_close(m_file);
}

void SoundDecoder::seek(std::int64_t frame) {
    sf_seek(m_file, std::clamp<sf_count_t>(frame, 0, m_info.frames), SEEK_SET);
}

std::vector<std::int16_t> SoundDecoder::read(std::int64_t frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0) * channels()));
    // Counts are in frames but the vector holds samples: asking for 1000 stereo frames allocates
    // 2000 samples, and getting 300 trims them to 600.
    const sf_count_t got = sf_readf_short(m_file, samples.data(), frames);
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0) * channels()));
    return samples;
}

} // namespace desktop
