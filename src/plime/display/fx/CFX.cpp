/*
 * Runs an effect from its start values through an optional pause and a tween to its completion
 * event and callback. Ownership follows the same path: m_self holds the effect through the pause,
 * then tweenTo hands that hold to the tween's completion.
 */
#include "plime/display/fx/CFX.hpp"

#include "plime/display/fx/CFXEvent.hpp"
#include "plime/display/fx/CTweenerBaseObject.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

void CFX::begin(const std::shared_ptr<CFX>& self, double pause) {
    if (!m_target) {
        return;
    }
    // Start values are set before the pause, so the target already shows them while it waits.
    initFx();
    m_self = self;
    if (pause != 0) {
        runtime::Runtime::current().scheduler().callLater(pause, *this, [this] { startFX(); });
    } else {
        startFX();
    }
}

void CFX::tweenTo(std::vector<std::pair<std::string, double>> ends) {
    CTweenerBaseObject tween(m_time, m_equation);
    tween.properties = std::move(ends);
    // If the tween is removed instead, the effect goes with it: the completion held the last hold on it.
    tween.onComplete = [self = m_self] { self->complete(); };
    m_self.reset();
    tween.start(*m_target);
}

void CFX::complete() {
    CFXEvent completed(CFXEvent::FX_COMPLETE, m_target);
    dispatchEvent(completed);
    if (auto callback = std::move(m_callback)) {
        // A moved-from function has no specified state, so it is emptied explicitly to keep the
        // callback from running twice.
        m_callback = nullptr;
        callback();
    }
}

void CFX::stopFX() {
    if (m_target) {
        runtime::Runtime::current().tweener().removeTweens(m_target.get());
    }
    CFXEvent stopped(CFXEvent::FX_STOPPED, m_target);
    dispatchEvent(stopped);
}

} // namespace plime
