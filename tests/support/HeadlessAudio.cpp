#include "support/HeadlessAudio.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "support/PendingCompletion.hpp"
#include "support/SoundLength.hpp"

namespace headless {

using platform::Milliseconds;

namespace {

class HeadlessChannel final : public platform::AudioChannel {
public:
    HeadlessChannel(const HeadlessClock& clock, Agenda& agenda, SoundPlay& play, platform::Completion onEnd)
        : m_clock(clock),
          m_play(play),
          m_end(agenda, play.start + std::max(0.0, play.length - play.from), [&play, onEnd = std::move(onEnd)] {
              play.ended = true;
              if (onEnd) {
                  onEnd();
              }
          }) {}
    HeadlessChannel(const HeadlessChannel&) = delete;
    HeadlessChannel& operator=(const HeadlessChannel&) = delete;
    ~HeadlessChannel() override { m_play.stopped = m_clock.now(); }

    Milliseconds position() const override {
        return std::min(m_play.length, m_play.from + m_clock.now() - m_play.start);
    }
    void setVolume(double volume) override { m_play.volumeChanges.push_back({m_clock.now(), volume}); }

private:
    const HeadlessClock& m_clock;
    SoundPlay& m_play;
    PendingCompletion m_end;
};

} // namespace

std::unique_ptr<platform::AudioChannel> HeadlessAudio::play(const platform::SoundSource& source, Milliseconds from,
                                                            double volume, platform::Completion onEnd) {
    const std::optional<Milliseconds> length = lengthOf(source);
    SoundPlay& play = m_plays.emplace_back(SoundPlay{.name = source.name,
                                                     .file = source.file,
                                                     .from = from,
                                                     .volume = volume,
                                                     .start = m_clock.now(),
                                                     .length = length.value_or(0),
                                                     .decoded = length.has_value()});
    if (!length) {
        return nullptr;
    }
    return std::make_unique<HeadlessChannel>(m_clock, m_agenda, play, std::move(onEnd));
}

std::optional<Milliseconds> HeadlessAudio::lengthOf(const platform::SoundSource& source) {
    if (m_undecodable.contains(source.bytes ? source.name : source.file)) {
        return std::nullopt;
    }
    if (source.bytes) {
        return soundBytesLength(*source.bytes);
    }
    if (!std::filesystem::exists(source.file)) {
        return m_defaultLength;
    }
    auto known = m_fileLengths.find(source.file);
    if (known == m_fileLengths.end()) {
        known = m_fileLengths.emplace(source.file, soundFileLength(source.file)).first;
    }
    return known->second;
}

std::vector<const SoundPlay*> HeadlessAudio::playing() const {
    std::vector<const SoundPlay*> playing;
    for (const SoundPlay& play : m_plays) {
        if (play.decoded && !play.stopped && !play.ended) {
            playing.push_back(&play);
        }
    }
    return playing;
}

} // namespace headless
