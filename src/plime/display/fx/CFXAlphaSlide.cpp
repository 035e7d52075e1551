#include "plime/display/fx/CFXAlphaSlide.hpp"

namespace plime {

void CFXAlphaSlide::initFx() {
    m_target->setAlpha(m_object.alphaStart);
    m_target->setX(m_object.xStart);
    m_target->setY(m_object.yStart);
}

void CFXAlphaSlide::startFX() {
    // Again: a pause may have let something else move the target meanwhile.
    initFx();
    tweenTo({{"alpha", m_object.alphaEnd}, {"x", m_object.xEnd}, {"y", m_object.yEnd}});
}

} // namespace plime
