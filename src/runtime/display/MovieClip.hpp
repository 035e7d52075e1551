#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/Timeline.hpp"

namespace runtime {

/// A sprite with numbered frames (from 1), frame labels, frame scripts and children that come and go with the
/// frames. Every playing clip advances once a frame, on the stage or not, from its last frame back to its first.
class MovieClip : public Sprite {
public:
    /// A clip of one frame, that stays.
    MovieClip();
    explicit MovieClip(std::shared_ptr<const Timeline> timeline);
    ~MovieClip() override;

    int currentFrame() const { return m_frame; }
    int totalFrames() const;
    /// The nearest label at or before the current frame; empty when there is none.
    std::string currentLabel() const;
    /// The label of the current frame itself.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const;
    bool isPlaying() const { return m_playing; }

    void play();
    void stop();
    /// A frame past the end means the last one. Throws for a label that the clip does not have.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();
    /// -1 when there is no such label.
    int frameOfLabel(std::string_view label) const;

    /// Code to run whenever the clip reaches the frame, after the declared actions; replaces what was there.
    void addFrameScript(int frame, std::function<void()> script);

    /// Frames advanced on each tick; a clip written for 30 frames a second plays at 2.5 in a scene at 12.
    void setSpeed(double speed) { m_speed = speed; }
    double speed() const { return m_speed; }

    /// Shows frame 1, or the frame `phase` ticks in, and runs its scripts, children first: what a new clip has done
    /// by the time it is handed over, and what one does when it comes back on its parent's timeline.
    void start();
    void setPhase(double phase) { m_phase = phase; }

    /// One tick of every clip: all advance, then the scripts of the frames they reached run.
    static void advanceAll();

private:
    void enter(int frame, bool scripts);
    void jump(int frame, bool playing);
    void runScriptsOf(int frame);
    void stepForward();
    void runPending();
    int clampFrame(int frame) const;
    int labelFrameOrThrow(std::string_view label) const;

    std::shared_ptr<const Timeline> m_timeline;
    std::map<int, std::function<void()>> m_codeScripts;
    int m_frame = 1;
    double m_position = 1;
    double m_speed = 1;
    double m_phase = 0;
    bool m_playing = true;
    /// Frames reached by this tick's advance whose scripts are due.
    std::vector<int> m_pending;
    /// Counts jumps, so that a tick's remaining scripts are dropped after a script jumped.
    unsigned m_jumps = 0;
    std::uint64_t m_serial = 0;
};

} // namespace runtime
