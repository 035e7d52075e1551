#pragma once

#include <memory>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"

namespace plime {

/// The base of every screen-edge interface that the GUI manager builds: it keeps its anchor and, when the view is
/// adjusted, moves so that it stays at its corner, edge or centre of a screen of any size.
class CInterfaceObject : public runtime::Sprite {
public:
    /// The stage is held weakly: an interface on the display list must not keep its own root alive.
    CInterfaceObject(const std::shared_ptr<runtime::Stage>& mainStage, int fullscreenPosition)
        : m_mainStage(mainStage), m_fullscreenPosition(fullscreenPosition) {}

    virtual void zoomIn() {}
    virtual void zoomOut() {}
    /// Moves to its anchor by the GUI manager's offsets; a code other than the nine anchors leaves it in place.
    virtual void applyFullscreen();

    std::shared_ptr<runtime::Stage> mainStage() const { return m_mainStage.lock(); }
    int fullscreenPosition() const { return m_fullscreenPosition; }

protected:
    std::weak_ptr<runtime::Stage> m_mainStage;
    int m_fullscreenPosition = 0;
};

} // namespace plime
