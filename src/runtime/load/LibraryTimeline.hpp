#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Timeline.hpp"
#include "runtime/library/ResolvedClip.hpp"

namespace runtime {

class DisplayObject;
class Sprite;

/// The timeline of a clip from a library: which children show on each frame, where their tracks put them, and the
/// actions of its frame scripts.
class LibraryTimeline final : public Timeline {
public:
    explicit LibraryTimeline(std::shared_ptr<const library::ResolvedClip> clip);

    int totalFrames() const override { return m_clip->frames; }
    const std::vector<FrameLabel>& labels() const override { return m_labels; }
    void layOut(MovieClip& clip, double frame) const override;
    bool hasScripts(int frame) const override;
    void runScripts(MovieClip& clip, int frame) const override;

    /// Writes what a child's placement says at a frame: every track, or only the animated ones.
    static void place(DisplayObject& object, const library::Placement& placement, double frame, bool all);

private:
    static void layOutChildren(Sprite& holder, const std::vector<library::ResolvedChild>& children, double frame);
    static void layOutMask(Sprite& holder, const std::shared_ptr<const library::ResolvedChild>& mask, double frame);

    std::shared_ptr<const library::ResolvedClip> m_clip;
    std::vector<FrameLabel> m_labels;
};

} // namespace runtime
