/*
 * Plays clips frame by frame. A tick goes over a registry of living clips twice: first those not
 * dormant move on and note the frames they reached, then the scripts of those frames run. A jump
 * or a start instead lays out its frame and runs the scripts at once. A jump counter ties the two
 * paths together: when a script moves its own clip, the calls further up the stack see the counter
 * changed and drop the rest of their work.
 */
#include "runtime/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace runtime {

namespace {

/// Every clip alive, by a serial that is never reused, so that a tick can tell a clip that died during it.
std::map<std::uint64_t, MovieClip*>& clips() {
    static std::map<std::uint64_t, MovieClip*> registry;
    return registry;
}
std::uint64_t s_nextSerial = 0;

// Stands in for a missing timeline, so that `m_timeline` can be used without a null check.
class OneFrame final : public Timeline {
public:
    int totalFrames() const override { return 1; }
    const std::vector<FrameLabel>& labels() const override { return m_labels; }
    void layOut(MovieClip&, double) const override {}
    bool hasScripts(int) const override { return false; }
    void runScripts(MovieClip&, int) const override {}

private:
    std::vector<FrameLabel> m_labels;
};

} // namespace

MovieClip::MovieClip() : MovieClip(std::make_shared<OneFrame>()) {}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline)
    : m_timeline(timeline ? std::move(timeline) : std::make_shared<OneFrame>()), m_serial(++s_nextSerial) {
    clips()[m_serial] = this;
}

MovieClip::~MovieClip() {
    clips().erase(m_serial);
}

int MovieClip::totalFrames() const {
    // At least 1, because clamping to 1..total and the remainders taken by total need it.
    return std::max(1, m_timeline->totalFrames());
}

const std::vector<FrameLabel>& MovieClip::currentLabels() const {
    return m_timeline->labels();
}

std::string MovieClip::currentLabel() const {
    // The last match wins, so this relies on labels sorted by frame.
    std::string label;
    for (const auto& candidate : m_timeline->labels()) {
        if (candidate.frame <= m_frame) {
            label = candidate.name;
        }
    }
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& candidate : m_timeline->labels()) {
        if (candidate.frame == m_frame) {
            return candidate.name;
        }
    }
    return {};
}

int MovieClip::frameOfLabel(std::string_view label) const {
    for (const auto& candidate : m_timeline->labels()) {
        if (candidate.name == label) {
            return candidate.frame;
        }
    }
    return -1;
}

// Callers look the label up before `jump()`, so an unknown one leaves the frame and the play state
// as they were.
int MovieClip::labelFrameOrThrow(std::string_view label) const {
    const int frame = frameOfLabel(label);
    if (frame < 0) {
        const std::string clip = name().empty() ? std::string("a clip") : "\"" + name() + "\"";
        throw std::invalid_argument(clip + " has no frame label \"" + std::string(label) + "\"");
    }
    return frame;
}

int MovieClip::clampFrame(int frame) const {
    return std::clamp(frame, 1, totalFrames());
}

void MovieClip::play() {
    m_playing = true;
}
void MovieClip::stop() {
    m_playing = false;
}
void MovieClip::gotoAndPlay(int frame) {
    jump(frame, true);
}
void MovieClip::gotoAndStop(int frame) {
    jump(frame, false);
}
void MovieClip::gotoAndPlay(std::string_view label) {
    jump(labelFrameOrThrow(label), true);
}
void MovieClip::gotoAndStop(std::string_view label) {
    jump(labelFrameOrThrow(label), false);
}
void MovieClip::nextFrame() {
    jump(m_frame + 1, false);
}
void MovieClip::prevFrame() {
    jump(m_frame - 1, false);
}

void MovieClip::jump(int frame, bool playing) {
    // Set even when the frame stays the same. Scripts do not run again in that case, so a script
    // may go to its own frame without recursing.
    m_playing = playing;
    const int target = clampFrame(frame);
    if (target == m_frame) {
        return;
    }
    ++m_jumps;
    enter(target, true);
}

void MovieClip::enter(int frame, bool scripts) {
    m_frame = frame;
    m_position = frame;
    m_timeline->layOut(*this, frame);
    if (scripts) {
        runScriptsOf(frame);
    }
}

void MovieClip::runScriptsOf(int frame) {
    // Holds the clip while a script may drop its last owner, since members are read afterwards.
    const auto self = weak_from_this().lock();
    const unsigned jumps = m_jumps;
    if (m_timeline->hasScripts(frame)) {
        m_timeline->runScripts(*this, frame);
    }
    // The timeline's script moved the clip, so the code script of the frame it left is dropped.
    if (jumps != m_jumps) {
        return;
    }
    const auto script = m_codeScripts.find(frame);
    if (script != m_codeScripts.end()) {
        // A copy, because the script may replace or remove itself through `addFrameScript()` while
        // it runs.
        const auto run = script->second;
        run();
    }
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script) {
        m_codeScripts[frame] = std::move(script);
    } else {
        m_codeScripts.erase(frame);
    }
}

void MovieClip::start() {
    const int total = totalFrames();
    // A phase of 7.6 in a clip of 5 frames: floor 7, remainder 2, frame 3. A negative phase gives
    // frame 1.
    const int frame = 1 + static_cast<int>(std::fmod(std::max(0.0, std::floor(m_phase)), total));
    m_playing = true;
    m_pending.clear();
    ++m_jumps;
    m_frame = 0;
    enter(frame, true);
}

void MovieClip::stepForward() {
    m_pending.clear();
    const int total = totalFrames();
    if (!m_playing || total <= 1) {
        return;
    }
    const int from = m_frame;
    m_position += m_speed;
    // Counted before the wrap. On frame 4 of 5 at speed 2.5 the position becomes 6.5, which is 2
    // steps; it wraps to 1.5, frames 5 and 1 are noted, and the clip shows frame 1.
    const int steps = static_cast<int>(std::floor(m_position)) - from;
    while (m_position >= total + 1) {
        m_position -= total;
    }
    for (int step = 1; step <= steps && step <= total; ++step) {
        m_pending.push_back((from - 1 + step) % total + 1);
    }
    m_frame = static_cast<int>(std::floor(m_position));
    m_timeline->layOut(*this, m_position);
}

void MovieClip::runPending() {
    // Moved out first, since a script may call `start()`, which clears the member.
    const auto pending = std::move(m_pending);
    m_pending.clear();
    if (pending.empty()) {
        return;
    }
    const unsigned jumps = m_jumps;
    const int finalFrame = m_frame;
    const double finalPosition = m_position;
    for (const int frame : pending) {
        if (jumps != m_jumps || !m_playing) {
            return;
        }
        if (!m_timeline->hasScripts(frame) && !m_codeScripts.contains(frame)) {
            continue;
        }
        // A script should find the children of its own frame, so a frame passed over is laid out
        // first.
        if (frame != m_frame) {
            enter(frame, false);
        }
        runScriptsOf(frame);
    }
    // Returns to where the tick had got to, fraction included. After a stop the clip stays put
    // instead: with frames 5 and 1 due, a `stop()` on 5 leaves it on 5.
    if (jumps == m_jumps && m_playing && m_frame != finalFrame) {
        m_frame = finalFrame;
        m_position = finalPosition;
        m_timeline->layOut(*this, m_position);
    }
}

void MovieClip::advanceAll() {
    // A snapshot, as the actions may create or destroy clips and so change the map. Clips born
    // during the tick wait for the next one.
    std::vector<std::uint64_t> serials;
    serials.reserve(clips().size());
    for (const auto& [serial, clip] : clips()) {
        serials.push_back(serial);
    }
    const auto each = [&](auto&& action) {
        for (const auto serial : serials) {
            const auto found = clips().find(serial);
            if (found == clips().end()) {
                continue;
            }
            MovieClip* clip = found->second;
            const auto keep = clip->weak_from_this().lock();
            action(*clip);
        }
    };
    each([](MovieClip& clip) {
        if (!clip.isDormant()) {
            clip.stepForward();
        }
    });
    // A separate pass, so that scripts run after the clips have moved on.
    each([](MovieClip& clip) { clip.runPending(); });
}

} // namespace runtime
