#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace runtime {

/// Runs jobs one after another, in the order given, on a thread of its own, so that reading and parsing what loads
/// never holds up a frame. A job's result, or what it threw, comes back through its future.
class LoadThread final {
public:
    LoadThread();
    /// Finishes the job under way; those not started are dropped, and their futures hold a broken promise.
    ~LoadThread();
    LoadThread(const LoadThread&) = delete;
    LoadThread& operator=(const LoadThread&) = delete;

    /// `work` must own or outlive all that it touches, and share nothing with another thread that is not guarded.
    template <class Work>
    std::future<std::invoke_result_t<Work&>> run(Work work) {
        using Result = std::invoke_result_t<Work&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        auto future = task->get_future();
        push([task] { (*task)(); });
        return future;
    }

private:
    void push(std::function<void()> job);
    void loop(const std::stop_token& stop);

    std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;
    // Last, so that it stops before the queue goes.
    std::jthread m_thread;
};

} // namespace runtime
