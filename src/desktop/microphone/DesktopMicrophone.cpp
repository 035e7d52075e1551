/*
 * Captures from OpenAL's default device and turns the samples into a level, and into sound on the
 * speakers when loop-back is on. Nothing runs in the background: each call of activityLevel()
 * drains the device, measures the latest window, asks the howl guard for a gain and passes the new
 * samples on. The caller therefore has to poll it steadily, for the level and the loop-back alike.
 */
#include "desktop/microphone/DesktopMicrophone.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/microphone/BreathMeter.hpp"
#include "desktop/microphone/HowlGuard.hpp"
#include "desktop/microphone/LoopBack.hpp"

namespace desktop {
namespace {

constexpr int RATE = 22050;
/// What the level is measured over: long enough to be steady, short enough to follow a breath.
constexpr int WINDOW = RATE / 10;
// Counted in samples, so the device can hold one second between two polls.
constexpr int DEVICE_BUFFER = RATE;

ALCdevice* openCapture() {
    return alcCaptureOpenDevice(nullptr, RATE, AL_FORMAT_MONO16, DEVICE_BUFFER);
}

// Owns the device from construction on: it starts the capture, and its destructor stops and closes
// it.
class DesktopRecording final : public platform::Recording {
public:
    explicit DesktopRecording(ALCdevice* device) : m_device(device), m_recent(WINDOW, 0) { alcCaptureStart(m_device); }
    ~DesktopRecording() override {
        m_loopBack.reset();
        alcCaptureStop(m_device);
        alcCaptureCloseDevice(m_device);
    }
    DesktopRecording(const DesktopRecording&) = delete;
    DesktopRecording& operator=(const DesktopRecording&) = delete;

    double activityLevel() override {
        ALCint available = 0;
        alcGetIntegerv(m_device, ALC_CAPTURE_SAMPLES, 1, &available);
        // With nothing new the last level stands, and neither the meter nor the guard sees a
        // window of no length.
        if (available <= 0) {
            return m_level;
        }
        m_incoming.resize(static_cast<std::size_t>(available));
        alcCaptureSamples(m_device, m_incoming.data(), available);
        keepLatest();
        // The time since the last samples, not the length of the measured window: 441 new samples
        // count as 0.02 s. Windows overlap between polls, so counting a full window each time
        // would run the floor and the guard's timers too fast.
        const double seconds = static_cast<double>(available) / RATE;
        m_level = m_meter.level(m_recent, seconds);
        // Asked even while loop-back is off, so that the guard already knows how long a sound has
        // lasted when it is turned on.
        const double gain = m_guard.gain(m_level, seconds);
        if (m_loopBack) {
            m_loopBack->play(m_incoming, gain);
        }
        return m_level;
    }

    void setLoopBack(bool loopBack) override {
        if (!loopBack) {
            // Turning it on twice keeps the source that is already playing.
            m_loopBack.reset();
        } else if (!m_loopBack) {
            m_loopBack.emplace(RATE);
        }
    }

private:
    /// Keeps only the latest window, which is overwritten as the next samples come.
    void keepLatest() {
        // With 441 new samples the last 1764 of the 2205 move to the front and the new ones fill
        // the end. With 5000 new ones nothing old stays and only their last 2205 are copied.
        const std::size_t fresh = std::min(m_incoming.size(), m_recent.size());
        std::move(m_recent.begin() + static_cast<std::ptrdiff_t>(fresh), m_recent.end(), m_recent.begin());
        std::copy(m_incoming.end() - static_cast<std::ptrdiff_t>(fresh), m_incoming.end(),
                  m_recent.end() - static_cast<std::ptrdiff_t>(fresh));
    }

    ALCdevice* m_device;
    std::vector<std::int16_t> m_recent;
    std::vector<std::int16_t> m_incoming;
    BreathMeter m_meter;
    HowlGuard m_guard;
    std::optional<LoopBack> m_loopBack;
    double m_level = 0;
};

} // namespace

bool DesktopMicrophone::isAvailable() {
    ALCdevice* device = openCapture();
    if (device == nullptr) {
        return false;
    }
    alcCaptureCloseDevice(device);
    return true;
}

std::unique_ptr<platform::Recording> DesktopMicrophone::open() {
    ALCdevice* device = openCapture();
    if (device == nullptr) {
        return nullptr;
    }
    return std::make_unique<DesktopRecording>(device);
}

} // namespace desktop
