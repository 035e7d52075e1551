/*
 * Plays the page's side of the bridge: call() logs what the application sends out, and send()
 * passes messages to the handlers registered through expose().
 */
#include "support/HeadlessPage.hpp"

#include <utility>

namespace headless {

void HeadlessPage::call(std::string_view function, const std::vector<std::string>& jsonArguments) {
    m_calls.push_back({std::string(function), jsonArguments});
}

void HeadlessPage::expose(std::string_view name, std::function<void(const std::string& jsonValue)> handler) {
    // A second expose() of a name replaces the first handler.
    m_handlers.insert_or_assign(std::string(name), std::move(handler));
}

bool HeadlessPage::send(std::string_view name, std::string jsonValue) {
    const auto found = m_handlers.find(name);
    if (found == m_handlers.end()) {
        return false;
    }
    // The handler is copied now, so replacing it before the next wait() leaves this message with
    // the old one.
    m_agenda.schedule(m_clock.now(), platform::Completion(
                                         [handler = found->second, value = std::move(jsonValue)] { handler(value); }));
    return true;
}

std::vector<HeadlessPage::Call> HeadlessPage::callsOf(std::string_view function) const {
    std::vector<Call> found;
    for (const Call& call : m_calls) {
        if (call.function == function) {
            found.push_back(call);
        }
    }
    return found;
}

} // namespace headless
