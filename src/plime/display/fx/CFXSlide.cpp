/*
 * Puts the target at the start point, then tweens both coordinates to the end.
 */
#include "plime/display/fx/CFXSlide.hpp"

namespace plime {

void CFXSlide::initFx() {
    m_target->setX(m_object.xStart);
    m_target->setY(m_object.yStart);
}

void CFXSlide::startFX() {
    tweenTo({{"x", m_object.xEnd}, {"y", m_object.yEnd}});
}

} // namespace plime
