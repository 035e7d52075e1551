/*
 * Counts down per-frame events and then calls a function once. wait() makes a waiter that is kept
 * alive by its own listener, and onFrame() removes that listener when the count runs out.
 */
#include "plime/tools/CWaiter.hpp"

#include <stdexcept>

#include "plime/Singletons.hpp"

namespace plime {

void CWaiter::setScope(const std::shared_ptr<runtime::EventDispatcher>& container) {
    s_scope = container;
    // One teardown hook is enough however often the scope changes; the hook clears the flag so
    // that a later setScope registers again.
    if (!s_resetRegistered) {
        s_resetRegistered = true;
        Singletons::onTearDown([] {
            s_scope.reset();
            s_resetRegistered = false;
        });
    }
}

void CWaiter::wait(std::function<void()> call, std::int32_t frames,
                   const std::shared_ptr<runtime::EventDispatcher>& container) {
    std::shared_ptr<runtime::EventDispatcher> source = container ? container : scope();
    if (!source) {
        throw std::logic_error("CWaiter: no container given and no scope set");
    }
    auto waiter = std::make_shared<CWaiter>(std::move(call), frames);
    waiter->m_cont = source;
    // The listener holds the waiter: nothing else does, and it goes when the listener is removed.
    waiter->m_listener = source->addEventListener(runtime::event::ENTER_FRAME, *waiter,
                                                  [waiter](runtime::Event&) { waiter->onFrame(); });
}

void CWaiter::onFrame() {
    if (--m_frame > 0) {
        return;
    }
    // Moved to a local first: removing the listener may release the last reference to this waiter,
    // after which its members must not be touched.
    auto call = std::move(m_func);
    if (auto container = m_cont.lock()) {
        container->removeEventListener(runtime::event::ENTER_FRAME, m_listener);
    }
    if (call) {
        call();
    }
}

} // namespace plime
