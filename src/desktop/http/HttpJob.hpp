#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "platform/Http.hpp"

namespace desktop {

/// One easy handle set up for a request, and what it gathers. Belongs to the thread that runs it.
class HttpJob final {
public:
    /// Throws std::runtime_error when curl cannot make a handle.
    HttpJob(const platform::HttpRequest& request, std::size_t maxBody, long timeoutMs, long connectTimeoutMs);
    ~HttpJob();
    HttpJob(const HttpJob&) = delete;
    HttpJob& operator=(const HttpJob&) = delete;

    CURL* handle() const { return m_easy; }
    /// Once curl is done with it.
    platform::HttpResponse finish(CURLcode result);

private:
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* job);

    CURL* m_easy;
    std::string m_body;
    std::size_t m_maxBody;
    bool m_tooLong = false;
    char m_error[CURL_ERROR_SIZE] = {};
};

/// Fields as application/x-www-form-urlencoded.
std::string encodeForm(const platform::FormFields& fields);

} // namespace desktop
