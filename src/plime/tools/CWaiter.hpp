#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/events/EventDispatcher.hpp"

namespace plime {

/// Calls a function once after a number of frames, so that waits follow the frame rate. It cannot be cancelled:
/// a caller that may be disposed first guards its own function.
class CWaiter final : public runtime::Object {
public:
    /// The default source of per-frame events; the game sets it to its top-level container during start-up.
    static void setScope(const std::shared_ptr<runtime::EventDispatcher>& container);
    static std::shared_ptr<runtime::EventDispatcher> scope() { return s_scope.lock(); }

    /// Calls `call` on the `frames`-th per-frame event of `container` (the scope when null) delivered from now on;
    /// 0, 1 and less all mean the next one. Waiters due on the same frame are called in the order made. Throws
    /// std::logic_error with no container and no scope.
    static void wait(std::function<void()> call, std::int32_t frames = 1,
                     const std::shared_ptr<runtime::EventDispatcher>& container = nullptr);

    CWaiter(std::function<void()> call, std::int32_t frames) : m_func(std::move(call)), m_frame(frames) {}

private:
    void onFrame();

    static inline std::weak_ptr<runtime::EventDispatcher> s_scope;
    static inline bool s_resetRegistered = false;

    std::function<void()> m_func;
    std::int32_t m_frame;
    std::weak_ptr<runtime::EventDispatcher> m_cont;
    runtime::ListenerKey m_listener;
};

} // namespace plime
