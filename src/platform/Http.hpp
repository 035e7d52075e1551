#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Only http and https are spoken, also after a redirect.
    std::string url;
    /// When present the request is a POST of these fields, which the platform encodes.
    std::optional<FormFields> form;
};

struct HttpResponse {
    /// 0 when no status line arrived.
    int status = 0;
    std::string body;
    /// Empty when a whole answer arrived with a status below 400.
    std::string error;
};

/// Destroying it cancels the request, and its answer then never comes.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

class Http {
public:
    virtual ~Http() = default;

    /// Never blocks. `onAnswer` comes through Input::wait(), also for a request that could not start.
    virtual std::unique_ptr<HttpTransfer> send(const HttpRequest& request,
                                               std::function<void(const HttpResponse&)> onAnswer) = 0;
};

} // namespace platform
