#include "desktop/audio/DesktopAudio.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "desktop/input/Revocable.hpp"

namespace desktop {
namespace {

/// Far shorter than ChannelStream::PASS_LEAD, so that the next pass is always queued in time, and short enough that an
/// end is reported within a frame.
constexpr auto SERVICE_PERIOD = std::chrono::milliseconds(4);
/// After a long stall (a suspended machine) the loopback does not try to catch up at once.
constexpr platform::Milliseconds MAX_CATCH_UP = 100;

class DesktopAudioChannel final : public platform::AudioChannel {
public:
    explicit DesktopAudioChannel(std::shared_ptr<ChannelStream> stream) : m_stream(std::move(stream)) {}

    platform::Milliseconds position() const override { return m_stream->position(); }
    int passesPlayed() const override { return m_stream->passesPlayed(); }
    void setPasses(int passes) override { m_stream->setPasses(passes); }
    void setVolume(double volume) override { m_stream->setVolume(volume); }
    const Revocable& revocable() const { return m_revocable; }

private:
    std::shared_ptr<ChannelStream> m_stream;
    Revocable m_revocable;
};

} // namespace

DesktopAudio::DesktopAudio(CompletionQueue& completions, Trace trace, Output output)
    : m_completions(completions), m_trace(std::move(trace)), m_device(output == Output::SteppedLoopback) {
    if (m_trace) {
        m_trace("audio: " + m_device.description());
    }
    if (output == Output::Speakers) {
        m_worker = std::jthread([this](std::stop_token stop) { run(std::move(stop)); });
    }
}

DesktopAudio::~DesktopAudio() {
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_wake.notify_all();
        m_worker.join();
    }
}

std::unique_ptr<platform::AudioChannel> DesktopAudio::play(const platform::SoundSource& source,
                                                           platform::Milliseconds from, double volume,
                                                           platform::Completion onEnd, int passes) {
    std::unique_ptr<DesktopAudioChannel> channel;
    try {
        auto stream = std::make_shared<ChannelStream>(std::make_unique<SoundDecoder>(source), from, volume, passes);
        channel = std::make_unique<DesktopAudioChannel>(stream);
        {
            const std::lock_guard lock(m_mutex);
            m_live.push_back({stream, channel->revocable().guard(std::move(onEnd))});
        }
        m_wake.notify_all();
    } catch (const std::runtime_error& error) {
        if (m_trace) {
            m_trace(std::string("audio: ") + error.what());
        }
        return nullptr;
    }
    return channel;
}

void DesktopAudio::service() {
    // Servicing decodes, so it holds no lock that play() waits for.
    std::vector<std::shared_ptr<ChannelStream>> streams;
    {
        const std::lock_guard lock(m_mutex);
        for (const Live& live : m_live) {
            if (auto stream = live.stream.lock()) {
                streams.push_back(std::move(stream));
            }
        }
    }
    std::vector<const ChannelStream*> over;
    for (const std::shared_ptr<ChannelStream>& stream : streams) {
        if (stream->service()) {
            over.push_back(stream.get());
        }
    }
    std::vector<platform::Completion> ended;
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_live, [&](Live& live) {
            const std::shared_ptr<ChannelStream> stream = live.stream.lock();
            if (!stream) {
                return true;
            }
            if (std::find(over.begin(), over.end(), stream.get()) != over.end()) {
                ended.push_back(std::move(live.onEnd));
                return true;
            }
            return false;
        });
    }
    for (platform::Completion& completion : ended) {
        if (completion) {
            m_completions.post(std::move(completion));
        }
    }
}

void DesktopAudio::step(platform::Milliseconds elapsed) {
    // Sounds played since the last step begin now, as the worker would begin them within its period.
    service();
    m_device.render(static_cast<int>(elapsed * m_device.rate() / 1000));
    service();
}

void DesktopAudio::run(std::stop_token stop) {
    auto last = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        {
            // With nothing playing there is nothing to mix, so the worker sleeps until a sound starts.
            std::unique_lock lock(m_mutex);
            if (m_live.empty()) {
                m_wake.wait(lock, stop, [this] { return !m_live.empty(); });
                last = std::chrono::steady_clock::now();
            } else {
                m_wake.wait_for(lock, stop, SERVICE_PERIOD, [] { return false; });
            }
        }
        const auto now = std::chrono::steady_clock::now();
        const platform::Milliseconds elapsed = std::chrono::duration<double, std::milli>(now - last).count();
        if (m_device.isLoopback()) {
            // Whole frames only, so that rounding does not make the silent clock run slow.
            const auto frames = static_cast<int>(std::min(elapsed, MAX_CATCH_UP) * m_device.rate() / 1000);
            m_device.render(frames);
            last += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(static_cast<double>(frames) / m_device.rate()));
            if (elapsed > MAX_CATCH_UP) {
                last = now;
            }
        }
        service();
    }
}

} // namespace desktop
