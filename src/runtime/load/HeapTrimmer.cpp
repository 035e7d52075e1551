/*
 * Coalesces trim requests on a lazily started worker. `request` raises a flag under the lock and
 * wakes `run`, which trims with the lock released; `waitIdle` watches the same flags.
 */
#include "runtime/load/HeapTrimmer.hpp"

#include <malloc.h>

namespace runtime {

HeapTrimmer::HeapTrimmer(Trim trim) : m_trim(std::move(trim)) {
    if (!m_trim) {
        // Zero asks for no spare room to be kept at the top of the heap.
        m_trim = [] { malloc_trim(0); };
    }
}

void HeapTrimmer::request() {
    {
        const std::scoped_lock lock(m_lock);
        m_due = true;
        if (!m_thread.joinable()) {
            m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
        }
    }
    m_wake.notify_one();
}

std::uint64_t HeapTrimmer::trims() const {
    const std::scoped_lock lock(m_lock);
    return m_trims;
}

void HeapTrimmer::waitIdle() {
    std::unique_lock lock(m_lock);
    m_idle.wait(lock, [this] { return !m_due && !m_running; });
}

void HeapTrimmer::run(const std::stop_token& stop) {
    std::unique_lock lock(m_lock);
    while (m_wake.wait(lock, stop, [this] { return m_due; }) && !stop.stop_requested()) {
        // Cleared before the trim, so that a request arriving during it raises the flag again and
        // earns another pass.
        m_due = false;
        m_running = true;
        lock.unlock();
        m_trim();
        lock.lock();
        m_running = false;
        ++m_trims;
        // With another trim due, waiters would only wake to wait again.
        if (!m_due) {
            m_idle.notify_all();
        }
    }
    // Stopped: nothing more will run, so no waiter should hang on a dropped ask.
    m_due = false;
    m_idle.notify_all();
}

} // namespace runtime
