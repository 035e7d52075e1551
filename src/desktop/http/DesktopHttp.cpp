/*
 * Runs HTTP transfers on one worker thread and returns their answers through the completion queue.
 * send() builds the job on the calling thread and leaves it in a mailbox guarded by a mutex; the
 * worker's loop adds it to curl's transfer set, drives the transfers, posts an answer for those
 * that end and sleeps until curl or a wake-up calls. Cancellations travel through the same
 * mailbox. After construction the transfer set and the map of running jobs belong to the worker
 * thread alone until it is joined, except for curl_multi_wakeup, which other threads may call.
 */
#include "desktop/http/DesktopHttp.hpp"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "desktop/http/HttpJob.hpp"
#include "desktop/input/Revocable.hpp"

namespace desktop {
namespace {

/// Only a safety net: a new request or a cancellation wakes the worker at once.
constexpr int POLL_MS = 1000;

using Answer = std::function<void(const platform::HttpResponse&)>;

void initialiseCurl() {
    // The static makes curl's global setup run once, even with several threads; a failure is
    // remembered, so each later call throws again.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("no HTTP: ") + curl_easy_strerror(result));
    }
}

platform::Completion answering(Answer onAnswer, platform::HttpResponse response) {
    return [onAnswer = std::move(onAnswer), response = std::move(response)] { onAnswer(response); };
}

} // namespace

class DesktopHttp::Worker final {
public:
    Worker(CompletionQueue& completions, HttpLimits limits)
        : m_completions(completions), m_limits(limits), m_multi(curl_multi_init()) {
        if (m_multi == nullptr) {
            throw std::runtime_error("no HTTP: curl cannot make its transfer set");
        }
        // Started last, since run() uses the other members from its first pass.
        m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
    }
    ~Worker() {
        // The stop is requested before the wake-up, so that the loop sees it as soon as the poll
        // returns. Once joined, the map needs no lock. Transfers still running are dropped without
        // an answer.
        m_thread.request_stop();
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (auto& [id, running] : m_running) {
            // curl wants a handle out of the set before it is cleaned up, and the set emptied
            // before its own cleanup.
            curl_multi_remove_handle(m_multi, running.job->handle());
        }
        m_running.clear();
        curl_multi_cleanup(m_multi);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    int start(const platform::HttpRequest& request, Answer onAnswer) {
        std::unique_ptr<HttpJob> job;
        try {
            job = std::make_unique<HttpJob>(request, m_limits.maxBody, m_limits.timeoutMs, m_limits.connectTimeoutMs);
        } catch (const std::runtime_error& error) {
            // A request that cannot be set up is still answered through the queue, with status 0
            // and the reason. The id 0 is never given to a real transfer, as ids start at 1.
            m_completions.post(answering(std::move(onAnswer), {0, {}, error.what()}));
            return 0;
        }
        const std::lock_guard lock(m_mutex);
        const int id = ++m_lastId;
        m_starting.push_back({id, Running{std::move(job), std::move(onAnswer)}});
        curl_multi_wakeup(m_multi);
        return id;
    }

    void cancel(int id) {
        const std::lock_guard lock(m_mutex);
        m_cancelled.push_back(id);
        curl_multi_wakeup(m_multi);
    }

private:
    struct Running {
        std::unique_ptr<HttpJob> job;
        Answer onAnswer;
    };

    void fail(Running running, const char* reason) {
        m_completions.post(answering(std::move(running.onAnswer), {0, {}, reason}));
    }

    void takeRequests() {
        std::vector<std::pair<int, Running>> starting;
        std::vector<int> cancelled;
        {
            const std::lock_guard lock(m_mutex);
            starting.swap(m_starting);
            cancelled.swap(m_cancelled);
        }
        // New requests go in before cancellations are looked at, so one that was sent and
        // cancelled within the same pass is found and removed. An id that has already ended is not
        // in the map, and its cancellation does nothing.
        for (auto& [id, running] : starting) {
            if (const CURLMcode code = curl_multi_add_handle(m_multi, running.job->handle()); code != CURLM_OK) {
                fail(std::move(running), curl_multi_strerror(code));
            } else {
                m_running.emplace(id, std::move(running));
            }
        }
        for (const int id : cancelled) {
            if (const auto at = m_running.find(id); at != m_running.end()) {
                curl_multi_remove_handle(m_multi, at->second.job->handle());
                m_running.erase(at);
            }
        }
    }

    void takeAnswers() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            for (auto at = m_running.begin(); at != m_running.end(); ++at) {
                if (at->second.job->handle() == message->easy_handle) {
                    // Copied first, because removing the handle invalidates the message. The job
                    // is erased last, as finish() still needs it and its handle.
                    const CURLcode result = message->data.result;
                    curl_multi_remove_handle(m_multi, message->easy_handle);
                    m_completions.post(answering(std::move(at->second.onAnswer), at->second.job->finish(result)));
                    m_running.erase(at);
                    break;
                }
            }
        }
    }

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            takeRequests();
            int active = 0;
            curl_multi_perform(m_multi, &active);
            takeAnswers();
            curl_multi_poll(m_multi, nullptr, 0, POLL_MS, nullptr);
        }
    }

    CompletionQueue& m_completions;
    HttpLimits m_limits;
    CURLM* m_multi;
    std::mutex m_mutex;
    int m_lastId = 0;
    std::vector<std::pair<int, Running>> m_starting;
    std::vector<int> m_cancelled;
    std::map<int, Running> m_running;
    std::jthread m_thread;
};

namespace {

class DesktopTransfer final : public platform::HttpTransfer {
public:
    explicit DesktopTransfer(std::function<void(int)> cancel) : m_cancel(std::move(cancel)) {}
    ~DesktopTransfer() override {
        if (m_id != 0) {
            m_cancel(m_id);
        }
    }
    DesktopTransfer(const DesktopTransfer&) = delete;
    DesktopTransfer& operator=(const DesktopTransfer&) = delete;

    const Revocable& revocable() const { return m_revocable; }
    void started(int id) { m_id = id; }

private:
    std::function<void(int)> m_cancel;
    Revocable m_revocable;
    int m_id = 0;
};

} // namespace

DesktopHttp::DesktopHttp(CompletionQueue& completions, HttpLimits limits) {
    initialiseCurl();
    m_worker = std::make_unique<Worker>(completions, limits);
}

DesktopHttp::~DesktopHttp() = default;

std::unique_ptr<platform::HttpTransfer> DesktopHttp::send(const platform::HttpRequest& request,
                                                          std::function<void(const platform::HttpResponse&)> onAnswer) {
    // The cancel function holds a bare pointer to the worker, so a transfer must go before its
    // DesktopHttp.
    auto transfer = std::make_unique<DesktopTransfer>([worker = m_worker.get()](int id) { worker->cancel(id); });
    // The answer is revoked with the transfer, also when it is already waiting in the queue.
    Answer guarded = [alive = transfer->revocable().token(),
                      onAnswer = std::move(onAnswer)](const platform::HttpResponse& response) {
        if (alive.lock()) {
            onAnswer(response);
        }
    };
    transfer->started(m_worker->start(request, std::move(guarded)));
    return transfer;
}

} // namespace desktop
