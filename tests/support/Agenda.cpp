/*
 * Keeps events in a map sorted by due time, then by scheduling number, so the first entry is the
 * next to come out.
 */
#include "support/Agenda.hpp"

namespace headless {

Agenda::Ticket Agenda::schedule(platform::Milliseconds when, platform::InputEvent event) {
    // The number keeps keys unique: two events at 300 numbered 4 and 5 both stay, 4 first.
    const Ticket ticket{when, m_sequence++};
    m_events.emplace(ticket, std::move(event));
    return ticket;
}

void Agenda::cancel(const Ticket& ticket) {
    m_events.erase(ticket);
}

std::optional<platform::Milliseconds> Agenda::next() const {
    if (m_events.empty()) {
        return std::nullopt;
    }
    return m_events.begin()->first.first;
}

std::vector<platform::InputEvent> Agenda::takeDue(platform::Milliseconds now) {
    std::vector<platform::InputEvent> due;
    while (!m_events.empty() && m_events.begin()->first.first <= now) {
        due.push_back(std::move(m_events.begin()->second));
        m_events.erase(m_events.begin());
    }
    return due;
}

} // namespace headless
