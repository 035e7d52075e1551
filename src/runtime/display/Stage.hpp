#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Screen.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"

namespace runtime {

/// The root of what is shown. Its size is the screen's, in the screen's units.
class Stage final : public DisplayObjectContainer {
public:
    static std::shared_ptr<Stage> create() { return std::shared_ptr<Stage>(new Stage()); }

    platform::Size size() const { return m_size; }
    void setSize(platform::Size size);
    int stageWidth() const { return m_size.width; }
    int stageHeight() const { return m_size.height; }

    /// Frames a second; 0 stops frames, not touches or timers.
    double frameRate() const { return m_frameRate; }
    void setFrameRate(double rate) { m_frameRate = rate < 0 ? 0 : rate; }

    bool fullScreen() const { return m_fullScreen; }

    /// The rendering quality the application asks for: "low", "medium", "high" or "best", in any case. The CPU
    /// painter draws them all alike, with smoothing, so the name is kept for whoever reads it back.
    const std::string& quality() const { return m_quality; }
    /// False, leaving the quality as it was, for a name that is none of those.
    bool setQuality(std::string_view name);
    void setFullScreenState(bool value) { m_fullScreen = value; }

    /// The object that has the keyboard, if any.
    std::shared_ptr<DisplayObject> focus() const { return m_focus.lock(); }
    void setFocus(const std::shared_ptr<DisplayObject>& object);

    /// Moves what a finger drags to follow it; see Sprite::startTouchDrag.
    void startDrag(DisplayObject& object, int touchId, bool lockCenter, std::optional<Rect> bounds);
    void stopDrag(const DisplayObject& object, int touchId);
    void dragTo(int touchId, Point stagePoint);
    void touchPlaced(int touchId, Point stagePoint) { m_touchPoints[touchId] = stagePoint; }
    void touchLifted(int touchId);

private:
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point offset;
        std::optional<Rect> bounds;
    };

    Stage() = default;

    std::map<int, Drag> m_drags;
    std::map<int, Point> m_touchPoints;

    platform::Size m_size{1400, 768};
    double m_frameRate = 30;
    bool m_fullScreen = false;
    std::string m_quality = "high";
    std::weak_ptr<DisplayObject> m_focus;
};

} // namespace runtime
