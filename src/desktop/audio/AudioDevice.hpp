#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

/// The OpenAL output that every channel plays on, current for the whole process. Where no speakers open, it is a
/// loopback device that mixes into nothing, so that positions and ends still run.
class AudioDevice final {
public:
    /// Throws std::runtime_error when not even the loopback device opens.
    explicit AudioDevice(bool loopbackOnly);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isLoopback() const { return m_loopback; }
    int rate() const { return m_rate; }
    /// What was opened, and why not the speakers.
    const std::string& description() const { return m_description; }
    /// Loopback only: mixes this many frames and drops them, which moves every source on.
    void render(int frames);
    /// Loopback only: what the last render() mixed, as interleaved 16-bit stereo frames.
    const std::vector<std::int16_t>& lastRendered() const { return m_scratch; }

private:
    void openLoopback();
    void close();

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    bool m_loopback = false;
    int m_rate = 0;
    std::string m_description;
    std::vector<std::int16_t> m_scratch;
};

} // namespace desktop
