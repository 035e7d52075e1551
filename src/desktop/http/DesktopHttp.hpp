#pragma once

#include <cstddef>
#include <memory>

#include "desktop/input/CompletionQueue.hpp"
#include "platform/Http.hpp"

namespace desktop {

struct HttpLimits {
    /// A longer body fails the transfer rather than filling memory.
    std::size_t maxBody = std::size_t{32} << 20;
    long timeoutMs = 60'000;
    long connectTimeoutMs = 15'000;
};

/// HTTP through libcurl's multi interface, on a worker thread of its own, so that send() never blocks. Answers are
/// posted to the completion queue. Only http and https are spoken, also after a redirect.
class DesktopHttp final : public platform::Http {
public:
    /// `completions` outlives it.
    explicit DesktopHttp(CompletionQueue& completions, HttpLimits limits = {});
    ~DesktopHttp() override;
    DesktopHttp(const DesktopHttp&) = delete;
    DesktopHttp& operator=(const DesktopHttp&) = delete;

    std::unique_ptr<platform::HttpTransfer> send(const platform::HttpRequest& request,
                                                 std::function<void(const platform::HttpResponse&)> onAnswer) override;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace desktop
