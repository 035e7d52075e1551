#pragma once

#include <string>
#include <vector>

namespace runtime {

class MovieClip;

struct FrameLabel {
    int frame = 1;
    std::string name;

    bool operator==(const FrameLabel&) const = default;
};

/// What the frames of a kind of clip show and do, shared by all its instances. The clip holds the instances of its
/// timeline children; the timeline lays them out.
class Timeline {
public:
    virtual ~Timeline() = default;

    virtual int totalFrames() const = 0;
    /// In frame order.
    virtual const std::vector<FrameLabel>& labels() const = 0;
    /// Places, shows and hides the clip's timeline children for a frame, which may fall between two for a clip
    /// that plays faster than the frame rate.
    virtual void layOut(MovieClip& clip, double frame) const = 0;
    virtual bool hasScripts(int frame) const = 0;
    /// The actions declared on a frame, in their written order.
    virtual void runScripts(MovieClip& clip, int frame) const = 0;
};

} // namespace runtime
