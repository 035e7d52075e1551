/*
 * Puts the target at its start alpha, then tweens it to the end.
 */
#include "plime/display/fx/CFXAlpha.hpp"

namespace plime {

void CFXAlpha::initFx() {
    m_target->setAlpha(m_object.alphaStart);
}

void CFXAlpha::startFX() {
    tweenTo({{"alpha", m_object.alphaEnd}});
}

} // namespace plime
