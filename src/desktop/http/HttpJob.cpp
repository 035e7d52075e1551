/*
 * Sets up one curl easy handle per request, gathers the body through a callback and turns curl's
 * result into a response. The handle points back at the job, so the job must stay in place while
 * the transfer runs. finish() comes last and once, as it moves the body out.
 */
#include "desktop/http/HttpJob.hpp"

#include <memory>
#include <stdexcept>

namespace desktop {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
constexpr long FIRST_ERROR_STATUS = 400;

std::string escape(CURL* easy, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(easy, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : std::string();
}

} // namespace

std::string encodeForm(const platform::FormFields& fields) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // Even an empty name and value leave an '=', so only the first field finds the string
        // empty. The name "a b" with the value "2&3" becomes a%20b=2%263.
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += escape(easy.get(), name) + '=' + escape(easy.get(), value);
    }
    return encoded;
}

HttpJob::HttpJob(const platform::HttpRequest& request, std::size_t maxBody, long timeoutMs, long connectTimeoutMs)
    : m_easy(curl_easy_init()), m_maxBody(maxBody) {
    if (m_easy == nullptr) {
        throw std::runtime_error("curl cannot make a transfer");
    }
    curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Keeps curl from using signals for timeouts, which does not suit a worker thread.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    // Stops a body whose announced length is too long; write() counts what really arrives.
    curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody));
    curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &HttpJob::write);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    if (request.form) {
        const std::string fields = encodeForm(*request.form);
        // The size comes first because curl uses it when copying; the string ends with this block,
        // hence the copy.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fields.size()));
        curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, fields.c_str());
    }
}

HttpJob::~HttpJob() {
    curl_easy_cleanup(m_easy);
}

std::size_t HttpJob::write(char* data, std::size_t size, std::size_t count, void* job) {
    auto* self = static_cast<HttpJob*>(job);
    const std::size_t bytes = size * count;
    // Returning 0 for a non-empty chunk makes curl abort. With a limit of 100 and 90 bytes held,
    // 10 more fit and 11 do not.
    if (self->m_body.size() + bytes > self->m_maxBody) {
        self->m_tooLong = true;
        return 0;
    }
    self->m_body.append(data, bytes);
    return bytes;
}

platform::HttpResponse HttpJob::finish(CURLcode result) {
    platform::HttpResponse response;
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Tested first, since an abort by write() arrives here as a plain write error. A 404 is a
    // success to curl: it gets an error text but keeps its body.
    if (m_tooLong || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is longer than " + std::to_string(m_maxBody) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = m_error[0] != '\0' ? m_error : curl_easy_strerror(result);
    } else if (status >= FIRST_ERROR_STATUS) {
        response.error = "the server answered " + std::to_string(status);
    }
    // A failed transfer's partial body would read as an answer.
    response.body = result == CURLE_OK && !m_tooLong ? std::move(m_body) : std::string();
    return response;
}

} // namespace desktop
