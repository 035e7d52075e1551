#include "plime/gui/CInterfaceObject.hpp"

#include "plime/gui/CGUIManager.hpp"
#include "plime/gui/EAlign.hpp"

namespace plime {

namespace {

/// 0 for the near edge, 1 for the centre, 2 for the far edge; nothing for a part that is not one of the three.
std::optional<int> step(int part) {
    return part >= 1 && part <= 3 ? std::optional<int>(part - 1) : std::nullopt;
}

} // namespace

void CInterfaceObject::applyFullscreen() {
    const auto vertical = step(m_fullscreenPosition / EAlign::V_TOP);
    const auto horizontal = step(m_fullscreenPosition % EAlign::V_TOP);
    if (!vertical || !horizontal || m_fullscreenPosition > EAlign::BOTTOM_RIGHT) {
        return;
    }
    const CGUIManager& gui = CGUIManager::getInstance();
    setX(*horizontal == 0 ? 0.0 : -*horizontal * gui.offsetX());
    setY(*vertical == 0 ? 0.0 : -*vertical * gui.offsetY());
}

} // namespace plime
