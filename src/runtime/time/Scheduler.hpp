#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/Clock.hpp"
#include "runtime/events/Object.hpp"

namespace runtime {

/// Calls that are due at a time of the platform's clock: one-shot delays and repeating timers. The main loop sleeps
/// until the next one and runs them between frames.
class Scheduler final {
public:
    using Id = std::uint64_t;
    using Milliseconds = platform::Milliseconds;

    explicit Scheduler(const platform::Clock& clock) : m_clock(clock) {}

    /// Once, `delay` from now; nothing happens if `owner` is gone by then.
    Id callLater(Milliseconds delay, const Object& owner, std::function<void()> call);
    /// Every `period` from now until cancelled. Occurrences missed while the process slept are skipped, not bunched.
    Id every(Milliseconds period, const Object& owner, std::function<void()> call);
    /// As soon as the loop comes round, before the next frame.
    Id soon(const Object& owner, std::function<void()> call) { return callLater(0, owner, std::move(call)); }
    void cancel(Id id) { m_entries.erase(id); }
    bool isPending(Id id) const { return m_entries.contains(id); }

    std::optional<Milliseconds> nextDue() const;
    /// Runs, in time order, what is due now, including what those calls schedule for now.
    void runDue();

    Milliseconds now() const { return m_clock.now(); }

private:
    struct Entry {
        Milliseconds due = 0;
        Milliseconds period = 0;
        Owner owner;
        std::function<void()> call;
    };

    Id add(Milliseconds delay, Milliseconds period, const Object& owner, std::function<void()> call);

    const platform::Clock& m_clock;
    std::map<Id, Entry> m_entries;
    Id m_next = 0;
};

} // namespace runtime
