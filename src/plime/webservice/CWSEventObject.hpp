#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

#include "platform/Http.hpp"

namespace plime {

/// The data of every event of the web-service client: what the request carried, and the server's answer.
struct CWSEventObject {
    using Callback = std::function<void(const CWSEventObject&)>;

    Callback completeCallback;
    Callback errorCallback;
    std::optional<std::string> service;
    /// What went wrong, for an error.
    std::optional<std::string> type;
    /// The form fields sent, on a completion.
    std::optional<platform::FormFields> params;
    /// The top-level fields of the server's JSON answer; empty when it answered no JSON object.
    nlohmann::json fields = nlohmann::json::object();
};

/// Error bookkeeping of one service. A subclass of the client may set `trials` or `ignore` before its first error.
struct CServiceConfigObject {
    /// Only the denominator of the logged error count: no request is ever sent again.
    int trials = 2;
    /// Errors are logged, but neither the callback nor "onError" hears them.
    bool ignore = false;
    int errors = 0;
};

} // namespace plime
