#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Http.hpp"
#include "support/Agenda.hpp"
#include "support/HeadlessClock.hpp"

namespace headless {

/// Scripted answers, never the network. An answer is chosen when the request is sent and delivered through
/// Input::wait() after the delay. A URL with no answer, or not in http or https, gets status 0 and an error, as the
/// desktop gives for an unreachable host.
class HeadlessHttp final : public platform::Http {
public:
    /// Nothing when it does not know the request.
    using Answerer = std::function<std::optional<platform::HttpResponse>(const platform::HttpRequest&)>;

    static constexpr platform::Milliseconds DEFAULT_DELAY = 50;

    HeadlessHttp(const HeadlessClock& clock, Agenda& agenda) : m_clock(clock), m_agenda(agenda) {}

    std::unique_ptr<platform::HttpTransfer> send(const platform::HttpRequest& request,
                                                 std::function<void(const platform::HttpResponse&)> onAnswer) override;

    /// Takes precedence over answerWith().
    void answer(std::string url, platform::HttpResponse response) { m_answers[std::move(url)] = std::move(response); }
    void answerWith(Answerer answerer) { m_answerer = std::move(answerer); }
    void setDelay(platform::Milliseconds delay) { m_delay = delay; }

    /// Every request sent, in order.
    const std::vector<platform::HttpRequest>& requests() const { return m_requests; }

private:
    platform::HttpResponse answerTo(const platform::HttpRequest& request) const;

    const HeadlessClock& m_clock;
    Agenda& m_agenda;
    std::map<std::string, platform::HttpResponse, std::less<>> m_answers;
    Answerer m_answerer;
    platform::Milliseconds m_delay = DEFAULT_DELAY;
    std::vector<platform::HttpRequest> m_requests;
};

} // namespace headless
