/*
 * Gathers completions under a mutex and hands the whole batch over at once.
 */
#include "desktop/input/CompletionQueue.hpp"

#include <utility>

namespace desktop {

CompletionQueue::CompletionQueue(std::function<void()> wake) : m_wake(std::move(wake)) {}

void CompletionQueue::post(platform::Completion completion) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(completion));
    }
    // Called after the lock is released, so the wake function may itself use this queue.
    if (m_wake) {
        m_wake();
    }
}

std::vector<platform::Completion> CompletionQueue::take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_pending, {});
}

} // namespace desktop
