/*
 * Measures how long a sound lasts, from a file or from bytes in memory, using the header that
 * libsndfile reads on opening. Both entry points open the sound and pass the handle to lengthOf(),
 * which closes it. For bytes, a Reader and five callbacks take the place of the file.
 */
#include "support/SoundLength.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace headless {

namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// Takes ownership of the handle, which is closed on every return. A null one, from a failed open,
// gives no length.
std::optional<platform::Milliseconds> lengthOf(SNDFILE* opened, const SF_INFO& info) {
    const SoundFile file(opened, sf_close);
    if (!file || info.samplerate <= 0) {
        return std::nullopt;
    }
    // For example, 44100 frames at 22050 per second give 2000 ms.
    return static_cast<double>(info.frames) * 1000.0 / info.samplerate;
}

// Reads bytes in memory for libsndfile's virtual file interface.
struct Reader {
    std::string_view bytes;
    sf_count_t offset = 0;
};

sf_count_t size(void* reader) {
    return static_cast<sf_count_t>(static_cast<Reader*>(reader)->bytes.size());
}

sf_count_t seek(sf_count_t offset, int whence, void* data) {
    auto& reader = *static_cast<Reader*>(data);
    const sf_count_t base = whence == SEEK_CUR ? reader.offset : whence == SEEK_END ? size(data) : 0;
    // Kept between 0 and the size, so that read() never computes a negative count or starts
    // outside the bytes.
    reader.offset = std::clamp<sf_count_t>(base + offset, 0, size(data));
    return reader.offset;
}

sf_count_t read(void* destination, sf_count_t count, void* data) {
    auto& reader = *static_cast<Reader*>(data);
    const sf_count_t available = std::min(count, size(data) - reader.offset);
    std::memcpy(destination, reader.bytes.data() + reader.offset, static_cast<std::size_t>(available));
    reader.offset += available;
    return available;
}

sf_count_t write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t tell(void* data) {
    return static_cast<Reader*>(data)->offset;
}

} // namespace

std::optional<platform::Milliseconds> soundFileLength(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    return lengthOf(file, info);
}

std::optional<platform::Milliseconds> soundBytesLength(std::string_view bytes) {
    SF_VIRTUAL_IO io{size, seek, read, write, tell};
    // Must live until lengthOf() has closed the file, since the callbacks work on it.
    Reader reader{bytes};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    return lengthOf(file, info);
}

} // namespace headless
