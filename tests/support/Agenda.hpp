#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Input.hpp"

namespace headless {

/// What is due at which virtual time: scripted input and the completions that services owe. Events due at one time
/// come out in the order they were scheduled.
class Agenda final {
public:
    using Ticket = std::pair<platform::Milliseconds, std::uint64_t>;

    Ticket schedule(platform::Milliseconds when, platform::InputEvent event);
    /// Does nothing when the event already came out.
    void cancel(const Ticket& ticket);

    std::optional<platform::Milliseconds> next() const;
    /// Everything due at or before `now`, oldest first.
    std::vector<platform::InputEvent> takeDue(platform::Milliseconds now);
    bool empty() const { return m_events.empty(); }

private:
    std::map<Ticket, platform::InputEvent> m_events;
    std::uint64_t m_sequence = 0;
};

} // namespace headless
