/*
 * Turns each request into a scheduled completion: send() logs it, picks the response through
 * answerTo() and books the callback on the shared agenda. The callback runs only when the
 * application invokes the completion that wait() hands it.
 */
#include "support/HeadlessHttp.hpp"

#include <utility>

#include "support/PendingCompletion.hpp"

namespace headless {

namespace {

class Transfer final : public platform::HttpTransfer {
public:
    Transfer(Agenda& agenda, platform::Milliseconds when, platform::Completion answer)
        : m_answer(agenda, when, std::move(answer)) {}

private:
    PendingCompletion m_answer;
};

} // namespace

std::unique_ptr<platform::HttpTransfer> HeadlessHttp::send(
    const platform::HttpRequest& request, std::function<void(const platform::HttpResponse&)> onAnswer) {
    m_requests.push_back(request);
    // The caller must keep the returned transfer: destroying it silences the answer, even one that
    // wait() has already handed out.
    return std::make_unique<Transfer>(
        m_agenda, m_clock.now() + m_delay,
        [response = answerTo(request), onAnswer = std::move(onAnswer)] { onAnswer(response); });
}

platform::HttpResponse HeadlessHttp::answerTo(const platform::HttpRequest& request) const {
    // Comes before the lookup, so an answer registered for a file: URL is never given.
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        return {.status = 0, .body = {}, .error = "only http and https are spoken: " + request.url};
    }
    if (const auto known = m_answers.find(request.url); known != m_answers.end()) {
        return known->second;
    }
    if (m_answerer) {
        if (std::optional<platform::HttpResponse> response = m_answerer(request)) {
            return *std::move(response);
        }
    }
    return {.status = 0, .body = {}, .error = "no answer for " + request.url};
}

} // namespace headless
