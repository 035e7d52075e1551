#include "runtime/time/Scheduler.hpp"

#include <algorithm>

namespace runtime {

namespace {
/// A repeating call never comes round faster than this, so that a zero period cannot hold the loop.
constexpr platform::Milliseconds SHORTEST_PERIOD = 1;
/// Enough for any burst of calls that schedule calls, and bounded so that a loop of them cannot hang a frame.
constexpr int MOST_CALLS_AT_ONCE = 100000;
} // namespace

Scheduler::Id Scheduler::add(Milliseconds delay, Milliseconds period, const Object& owner, std::function<void()> call) {
    const Id id = ++m_next;
    m_entries.emplace(id, Entry{now() + std::max(0.0, delay), period, Owner(owner), std::move(call)});
    return id;
}

Scheduler::Id Scheduler::callLater(Milliseconds delay, const Object& owner, std::function<void()> call) {
    return add(delay, 0, owner, std::move(call));
}

Scheduler::Id Scheduler::every(Milliseconds period, const Object& owner, std::function<void()> call) {
    period = std::max(period, SHORTEST_PERIOD);
    return add(period, period, owner, std::move(call));
}

std::optional<Scheduler::Milliseconds> Scheduler::nextDue() const {
    std::optional<Milliseconds> earliest;
    for (const auto& [id, entry] : m_entries) {
        earliest = earliest ? std::min(*earliest, entry.due) : entry.due;
    }
    return earliest;
}

void Scheduler::runDue() {
    for (int calls = 0; calls < MOST_CALLS_AT_ONCE; ++calls) {
        const Milliseconds time = now();
        // The earliest due entry; among equals the first scheduled.
        auto due = m_entries.end();
        for (auto at = m_entries.begin(); at != m_entries.end(); ++at) {
            if (at->second.due <= time && (due == m_entries.end() || at->second.due < due->second.due)) {
                due = at;
            }
        }
        if (due == m_entries.end()) {
            return;
        }
        const auto alive = due->second.owner.lock();
        auto call = due->second.call;
        if (!alive) {
            m_entries.erase(due);
            continue;
        }
        if (due->second.period > 0) {
            Entry& entry = due->second;
            entry.due += entry.period;
            if (entry.due <= time) {
                entry.due = time + entry.period;
            }
        } else {
            m_entries.erase(due);
        }
        call();
    }
}

} // namespace runtime
