#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "desktop/audio/AudioDevice.hpp"
#include "desktop/audio/ChannelStream.hpp"
#include "desktop/input/CompletionQueue.hpp"
#include "platform/Audio.hpp"

namespace desktop {

/// Sounds through OpenAL. A worker refills the channels, queueing each next pass of a loop before the last one ends so
/// that the seam has no hole, and reports ends within a few milliseconds.
class DesktopAudio final : public platform::Audio {
public:
    using Trace = std::function<void(std::string_view)>;

    enum class Output {
        /// The speakers, else the silent loopback device mixed in real time.
        Speakers,
        /// The loopback device only, mixed by step() alone, with no worker: for tests.
        SteppedLoopback,
    };

    /// `completions` outlives it. `trace` hears why a sound could not be played.
    DesktopAudio(CompletionQueue& completions, Trace trace, Output output = Output::Speakers);
    ~DesktopAudio() override;
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    std::unique_ptr<platform::AudioChannel> play(const platform::SoundSource& source, platform::Milliseconds from,
                                                 double volume, platform::Completion onEnd, int passes = 1) override;

    const AudioDevice& device() const { return m_device; }
    /// SteppedLoopback only: mixes this long into nothing, then refills and reports ends as the worker would.
    void step(platform::Milliseconds elapsed);

private:
    struct Live {
        std::weak_ptr<ChannelStream> stream;
        platform::Completion onEnd;
    };

    void service();
    void run(std::stop_token stop);

    CompletionQueue& m_completions;
    Trace m_trace;
    AudioDevice m_device;
    std::mutex m_mutex;
    std::vector<Live> m_live;
    std::condition_variable_any m_wake;
    std::jthread m_worker;
};

} // namespace desktop
