#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Page.hpp"
#include "support/Agenda.hpp"
#include "support/HeadlessClock.hpp"

namespace headless {

/// A hosting page in memory: it records the application's calls and sends it scripted messages.
class HeadlessPage final : public platform::Page {
public:
    struct Call {
        std::string function;
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    HeadlessPage(const HeadlessClock& clock, Agenda& agenda) : m_clock(clock), m_agenda(agenda) {}

    void call(std::string_view function, const std::vector<std::string>& jsonArguments) override;
    void expose(std::string_view name, std::function<void(const std::string& jsonValue)> handler) override;

    /// Calls the application's function `name` with a JSON value at the next wait(); false when it offered none.
    bool send(std::string_view name, std::string jsonValue);

    /// Every call made, in order.
    const std::vector<Call>& calls() const { return m_calls; }
    /// Those of one function.
    std::vector<Call> callsOf(std::string_view function) const;
    bool exposes(std::string_view name) const { return m_handlers.contains(name); }

private:
    const HeadlessClock& m_clock;
    Agenda& m_agenda;
    std::vector<Call> m_calls;
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> m_handlers;
};

} // namespace headless
