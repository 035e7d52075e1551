#include "client/minigames/common/CGaugeScore.hpp"

#include "client/config/EventClient.hpp"
#include "client/tools/CLibraryClip.hpp"

namespace client {

// First cut: the recap shows and its next button ends it; the counting comes with the recap's art.
void CGaugeScore::init(std::int32_t maxPoint, bool mission) {
    m_maxPoint = maxPoint;
    m_bonusEnd = mission;
    m_mc = CLibraryClip::make("RECAP_SCORE");
    m_btNext = m_mc->child<runtime::SimpleButton>("bt_next");
    addChild(m_mc);
}

void CGaugeScore::startAnim() {
    m_btNext->setVisible(true);
    m_btNext->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGaugeScore::onNext);
}

void CGaugeScore::onNext(runtime::TouchEvent&) {
    m_btNext->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGaugeScore::onNext);
    dispatchEventWith(EventClient::NEXT_STEP);
}

void CGaugeScore::dispose() {
    if (m_mc) {
        removeChild(m_mc.get());
        m_mc->removeChildren();
    }
    m_mc.reset();
    m_btNext.reset();
}

} // namespace client
