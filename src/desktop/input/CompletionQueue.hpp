#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/Input.hpp"

namespace desktop {

/// Callbacks that services owe, posted from any thread and run by the main loop. Each post calls the wake function,
/// so that a sleeping wait() returns at once rather than at its deadline.
class CompletionQueue final {
public:
    explicit CompletionQueue(std::function<void()> wake = {});

    /// Thread-safe.
    void post(platform::Completion completion);
    /// What was posted, oldest first, and empties the queue.
    std::vector<platform::Completion> take();

private:
    std::function<void()> m_wake;
    std::mutex m_mutex;
    std::vector<platform::Completion> m_pending;
};

} // namespace desktop
