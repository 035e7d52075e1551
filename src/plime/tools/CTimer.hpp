#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "plime/Singletons.hpp"
#include "runtime/events/Object.hpp"
#include "runtime/time/Scheduler.hpp"

namespace plime {

/// The one clock for times counted in ms: a 200 ms tick that drives any number of entries by id. It runs only
/// while there are entries, plus one empty tick. Functions carry their arguments bound.
class CTimer final : public runtime::Object, public Singleton<CTimer> {
public:
    static constexpr std::int32_t TIME_STEP = 200;

    using Callback = std::function<void()>;

    /// Needs the current runtime, whose scheduler ticks it; the tick dies with this object.
    CTimer();

    /// Fires `call` each time `delay` ms of ticks have passed, `count` times (0 and 1: once; negative: until
    /// removed), and `step` on every tick it is not removed on. A stopped tick restarts, first ticking 200 ms on.
    std::uint32_t addTimer(double delay, std::int32_t count, Callback call, Callback step = {});
    /// These do nothing for an id that no entry has.
    void removeTimer(std::uint32_t id);
    void resetTimer(std::uint32_t id);
    void changeDelay(std::uint32_t id, std::int32_t delay);
    /// Replaces the entry's function, with its new arguments bound.
    void changeParams(std::uint32_t id, Callback call);

    /// For a count of 2 or more, the ms until the last firing; otherwise until the next one. 0 for no such entry.
    double timeRemaining(std::uint32_t id) const;
    /// Ticks since the entry was added or last fired; 0 for no such entry.
    std::int32_t stepRemaining(std::uint32_t id) const;
    std::int32_t countRemaining(std::uint32_t id) const;

    /// Stops the tick for good.
    void clean();

    bool running() const { return m_timer.has_value(); }

private:
    struct Entry {
        std::uint32_t ID = 0;
        double delay = 0;
        std::int32_t count = 0;
        std::int32_t numStep = 0;
        Callback callBackFct;
        Callback callBackFctStep;
    };

    void tick();
    void visit(std::uint32_t id);
    Entry* find(std::uint32_t id);
    const Entry* find(std::uint32_t id) const;
    void stop();

    runtime::Scheduler& m_scheduler;
    std::optional<runtime::Scheduler::Id> m_timer;
    /// In the order added, so in growing id order.
    std::vector<Entry> m_timersParams;
    std::uint32_t m_idCounter = 1;
    bool m_cleaned = false;
};

} // namespace plime
