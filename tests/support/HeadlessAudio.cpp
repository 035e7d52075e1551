/*
 * Plays sounds as records on a virtual clock, with no device behind them. play() measures the
 * sound, adds a record and returns a channel, which puts the end of its pass on the agenda. When
 * that end is delivered, the channel either begins another record or reports its own end. Channels
 * share the deque of records with the audio object and write into it, so both must outlive them.
 */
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
    // The record of this call must already be the last in plays, as it becomes the first pass.
    HeadlessChannel(const HeadlessClock& clock, Agenda& agenda, std::deque<SoundPlay>& plays, int passes,
                    platform::Completion onEnd)
        : m_clock(clock),
          m_agenda(agenda),
          m_plays(plays),
          m_play(&plays.back()),
          m_volume(m_play->volume),
          // A pass of no length would loop on the spot.
          m_passes(m_play->length > 0 ? std::max(passes, 0) : 1),
          m_onEnd(std::move(onEnd)) {
        awaitPassEnd();
    }
    // The pending completion holds this, so a channel must stay at its address.
    HeadlessChannel(const HeadlessChannel&) = delete;
    HeadlessChannel& operator=(const HeadlessChannel&) = delete;
    ~HeadlessChannel() override { m_play->stopped = m_clock.now(); }

    Milliseconds position() const override {
        // With from 100, start 200 and the time at 350, this gives 250; past the end it stays at
        // the length.
        return std::min(m_play->length, m_play->from + m_clock.now() - m_play->start);
    }
    int passesPlayed() const override { return m_played; }
    void setPasses(int passes) override {
        if (m_play->length > 0 && !isLastPass()) {
            // The pass under way is always finished: with 2 played, asking for 1 gives 3.
            m_passes = passes <= 0 ? platform::Audio::ENDLESS : std::max(passes, m_played + 1);
        }
    }
    void setVolume(double volume) override {
        m_volume = volume;
        m_play->volumeChanges.push_back({m_clock.now(), volume});
    }

private:
    // A from beyond the length leaves nothing to play, so the pass ends at its start.
    Milliseconds passEnd() const { return m_play->start + std::max(0.0, m_play->length - m_play->from); }
    // Turns true once the last pass has ended, not while it plays.
    bool isLastPass() const { return m_passes != platform::Audio::ENDLESS && m_played >= m_passes; }

    void awaitPassEnd() {
        m_end.emplace(m_agenda, passEnd(), [this] { endPass(); });
    }
    void endPass() {
        m_play->ended = true;
        ++m_played;
        if (isLastPass()) {
            // The last thing done: hearing the end may destroy this channel.
            if (const platform::Completion onEnd = std::move(m_onEnd)) {
                // Called from a local, so the function outlives the channel if it is destroyed
                // here.
                onEnd();
            }
            return;
        }
        // Starts at the computed end, not at the current time, so late delivery leaves no gap. It
        // must be built before m_play moves on, since passEnd() reads the old record.
        SoundPlay next{.name = m_play->name,
                       .file = m_play->file,
                       .pass = m_play->pass + 1,
                       .volume = m_volume,
                       .start = passEnd(),
                       .length = m_play->length};
        m_play = &m_plays.emplace_back(std::move(next));
        awaitPassEnd();
    }

    const HeadlessClock& m_clock;
    Agenda& m_agenda;
    std::deque<SoundPlay>& m_plays;
    // Declared before m_volume and m_passes, whose initialisers read it.
    SoundPlay* m_play;
    double m_volume;
    int m_passes;
    int m_played = 0;
    platform::Completion m_onEnd;
    std::optional<PendingCompletion> m_end;
};

} // namespace

std::unique_ptr<platform::AudioChannel> HeadlessAudio::play(const platform::SoundSource& source, Milliseconds from,
                                                            double volume, platform::Completion onEnd, int passes) {
    const std::optional<Milliseconds> length = lengthOf(source);
    m_plays.emplace_back(SoundPlay{.name = source.name,
                                   .file = source.file,
                                   .from = from,
                                   .volume = volume,
                                   .start = m_clock.now(),
                                   .length = length.value_or(0),
                                   .decoded = length.has_value()});
    // The record above stays even for a refused sound.
    if (!length) {
        return nullptr;
    }
    return std::make_unique<HeadlessChannel>(m_clock, m_agenda, m_plays, passes, std::move(onEnd));
}

std::optional<Milliseconds> HeadlessAudio::lengthOf(const platform::SoundSource& source) {
    if (m_undecodable.contains(source.bytes ? source.name : source.file)) {
        return std::nullopt;
    }
    if (source.bytes) {
        return soundBytesLength(*source.bytes);
    }
    // Checked before the cache, so a file that appears later is still measured.
    if (!std::filesystem::exists(source.file)) {
        return m_defaultLength;
    }
    auto known = m_fileLengths.find(source.file);
    if (known == m_fileLengths.end()) {
        // Failures are cached too; a file rewritten later keeps its first result.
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
