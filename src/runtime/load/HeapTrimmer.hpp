#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace runtime {

/// Hands the allocator's free pages back to the system on a thread of its own. A screen that goes frees thousands of
/// small blocks that the allocator keeps as holes in its heap, resident, until it is asked to give them back; asking
/// walks every free block, which takes a frame's worth of time and so stays off the main thread.
class HeapTrimmer final {
public:
    using Trim = std::function<void()>;

    /// `trim` runs on the trimmer's thread, `malloc_trim` by default.
    /// Destroying it waits for a trim under way; one asked for and not started is dropped.
    explicit HeapTrimmer(Trim trim = {});
    HeapTrimmer(const HeapTrimmer&) = delete;
    HeapTrimmer& operator=(const HeapTrimmer&) = delete;

    /// Asks for a trim. Asks that come while one waits to start make one; one that comes while a trim runs makes
    /// another after it, since the blocks freed meanwhile may have been missed. The thread starts on the first ask.
    void request();
    /// Trims finished so far.
    std::uint64_t trims() const;
    /// Until no trim is asked for or under way, as a test or a shutdown needs.
    void waitIdle();

private:
    void run(const std::stop_token& stop);

    Trim m_trim;
    mutable std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::condition_variable_any m_idle;
    bool m_due = false;
    bool m_running = false;
    std::uint64_t m_trims = 0;
    // Last, so that it stops before what it uses goes.
    std::jthread m_thread;
};

} // namespace runtime
