/*
 * Feeds a single worker from a locked queue: `push` appends and wakes it, and `loop` takes jobs
 * from the front until a stop is requested.
 */
#include "runtime/load/LoadThread.hpp"

namespace runtime {

LoadThread::LoadThread() : m_thread([this](const std::stop_token& stop) { loop(stop); }) {}

LoadThread::~LoadThread() {
    m_thread.request_stop();
    m_thread.join();
    // Dropped here rather than on the thread, which has stopped.
    m_jobs.clear();
}

void LoadThread::push(std::function<void()> job) {
    {
        const std::scoped_lock hold(m_lock);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void LoadThread::loop(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::function<void()> job;
        {
            std::unique_lock hold(m_lock);
            // False means that a stop came while the queue was empty.
            if (!m_wake.wait(hold, stop, [this] { return !m_jobs.empty(); })) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs with the lock released, so `push` never waits for a job to finish.
        job();
    }
}

} // namespace runtime
