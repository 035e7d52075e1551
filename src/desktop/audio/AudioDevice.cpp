/*
 * Opens the OpenAL output and makes its context current: the default speakers first, or a loopback
 * device when they fail or the caller asks for it. Speakers run by themselves, while a loopback
 * moves on only as render() pulls frames from it. The macro must precede alext.h, which then
 * declares the loopback functions.
 */
#define AL_ALEXT_PROTOTYPES
#include "desktop/audio/AudioDevice.hpp"

#include <AL/al.h>
#include <AL/alext.h>

#include <stdexcept>

namespace desktop {
namespace {

constexpr int LOOPBACK_RATE = 44100;
constexpr int LOOPBACK_CHANNELS = 2;

} // namespace

AudioDevice::AudioDevice(bool loopbackOnly) {
    if (!loopbackOnly) {
        m_device = alcOpenDevice(nullptr);
        m_context = m_device != nullptr ? alcCreateContext(m_device, nullptr) : nullptr;
    }
    // This also covers a device that opened but gave no context: it is closed before its pointer
    // is reused for the loopback.
    if (m_context == nullptr) {
        if (m_device != nullptr) {
            alcCloseDevice(m_device);
            m_device = nullptr;
        }
        openLoopback();
    } else {
        ALCint rate = 0;
        alcGetIntegerv(m_device, ALC_FREQUENCY, 1, &rate);
        m_rate = rate;
        const ALCchar* name = alcGetString(m_device, ALC_DEVICE_SPECIFIER);
        m_description = std::string("speakers: ") + (name != nullptr ? name : "default");
    }
    if (alcMakeContextCurrent(m_context) == ALC_FALSE) {
        // A constructor that throws never runs the destructor, so what was opened is released by
        // hand.
        close();
        throw std::runtime_error("no audio: the OpenAL context cannot be made current");
    }
}

void AudioDevice::openLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE) {
        throw std::runtime_error("no audio: no device opens, and OpenAL has no loopback device");
    }
    m_device = alcLoopbackOpenDeviceSOFT(nullptr);
    // A loopback has no hardware to take a format from, so it is spelled out; stereo shorts match
    // what render() sizes m_scratch for. The 0 ends the list.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 LOOPBACK_RATE,
                                 0};
    m_context = m_device != nullptr ? alcCreateContext(m_device, attributes) : nullptr;
    if (m_context == nullptr) {
        close();
        throw std::runtime_error("no audio: the loopback device does not open");
    }
    m_loopback = true;
    m_rate = LOOPBACK_RATE;
    m_description = "silent loopback device";
}

AudioDevice::~AudioDevice() {
    close();
}

void AudioDevice::close() {
    // A context must not be current when it is destroyed, and must be gone before its device
    // closes. Clearing the pointers keeps a second call from freeing anything twice.
    if (alcGetCurrentContext() == m_context) {
        alcMakeContextCurrent(nullptr);
    }
    if (m_context != nullptr) {
        alcDestroyContext(m_context);
        m_context = nullptr;
    }
    if (m_device != nullptr) {
        alcCloseDevice(m_device);
        m_device = nullptr;
    }
}

void AudioDevice::render(int frames) {
    if (!m_loopback || frames <= 0) {
        return;
    }
    // Two samples a frame: 441 frames, or 10 ms, need 882.
    m_scratch.resize(static_cast<std::size_t>(frames) * LOOPBACK_CHANNELS);
    alcRenderSamplesSOFT(m_device, m_scratch.data(), frames);
}

} // namespace desktop
