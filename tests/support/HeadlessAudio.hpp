#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.hpp"
#include "support/Agenda.hpp"
#include "support/HeadlessClock.hpp"

namespace headless {

/// One pass of a call of play(), as it went: a loop leaves one record a pass.
struct SoundPlay {
    struct VolumeChange {
        platform::Milliseconds at = 0;
        double volume = 0;
    };

    std::string name;
    std::string file;
    /// 0 for the first pass, which starts at the `from` of play(); the next ones start at 0.
    int pass = 0;
    platform::Milliseconds from = 0;
    double volume = 0;
    platform::Milliseconds start = 0;
    platform::Milliseconds length = 0;
    /// False when play() returned null because the sound could not be decoded.
    bool decoded = true;
    std::vector<VolumeChange> volumeChanges;
    /// When the channel was destroyed, on its last pass.
    std::optional<platform::Milliseconds> stopped;
    /// Its end was delivered: the next pass began, or the channel's end was reported.
    bool ended = false;
};

/// A silent device, like the desktop's where none opens: sounds play for as long as their files last, each pass
/// right after the last, and end through Input::wait() at their start plus their length minus `from`, plus a length
/// for each further pass.
class HeadlessAudio final : public platform::Audio {
public:
    /// For a sound whose file is not there.
    static constexpr platform::Milliseconds DEFAULT_LENGTH = 1000;

    HeadlessAudio(HeadlessClock& clock, Agenda& agenda) : m_clock(clock), m_agenda(agenda) {}

    /// An existing file is measured with libsndfile, and refused like the desktop would when that fails.
    std::unique_ptr<platform::AudioChannel> play(const platform::SoundSource& source, platform::Milliseconds from,
                                                 double volume, platform::Completion onEnd, int passes = 1) override;

    void setDefaultLength(platform::Milliseconds length) { m_defaultLength = length; }
    /// play() refuses the sounds of this file or, for downloaded ones, of this name.
    void setUndecodable(std::string fileOrName) { m_undecodable.insert(std::move(fileOrName)); }

    /// Every pass of every play, in the order they began. References stay valid.
    const std::deque<SoundPlay>& plays() const { return m_plays; }
    /// Those whose channel lives and whose end has not come.
    std::vector<const SoundPlay*> playing() const;

private:
    std::optional<platform::Milliseconds> lengthOf(const platform::SoundSource& source);

    HeadlessClock& m_clock;
    Agenda& m_agenda;
    platform::Milliseconds m_defaultLength = DEFAULT_LENGTH;
    std::set<std::string, std::less<>> m_undecodable;
    std::map<std::string, std::optional<platform::Milliseconds>, std::less<>> m_fileLengths;
    std::deque<SoundPlay> m_plays;
};

} // namespace headless
