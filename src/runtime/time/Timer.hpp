#pragma once

#include <memory>

#include "runtime/events/EventDispatcher.hpp"
#include "runtime/time/Scheduler.hpp"

namespace runtime {

/// Sends "timer" every `delay` ms, `repeatCount` times (0: until stopped), then "timerComplete".
class Timer final : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    Timer(Scheduler& scheduler, double delay, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    /// Stops and counts from zero again.
    void reset();
    bool running() const { return m_id != 0; }
    int currentCount() const { return m_count; }
    double delay() const { return m_delay; }
    /// Takes effect from the next start, or at once when running.
    void setDelay(double delay);
    int repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int count) { m_repeatCount = count; }

private:
    void fire();

    Scheduler& m_scheduler;
    double m_delay = 0;
    int m_repeatCount = 0;
    int m_count = 0;
    Scheduler::Id m_id = 0;
};

} // namespace runtime
