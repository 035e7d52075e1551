/*
 * Turns a repeating Scheduler call into events, counting each firing. A nonzero m_id marks the
 * timer as running, which works because the Scheduler hands out ids from 1. The Scheduler has to
 * outlive the timer, whose destructor cancels through it.
 */
#include "runtime/time/Timer.hpp"

namespace runtime {

Timer::Timer(Scheduler& scheduler, double delay, int repeatCount)
    : m_scheduler(scheduler), m_delay(delay), m_repeatCount(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (running()) {
        return;
    }
    m_id = m_scheduler.every(m_delay, *this, [this] { fire(); });
}

void Timer::stop() {
    if (m_id != 0) {
        m_scheduler.cancel(m_id);
        m_id = 0;
    }
}

void Timer::reset() {
    stop();
    m_count = 0;
}

void Timer::setDelay(double delay) {
    m_delay = delay;
    if (running()) {
        stop();
        // Restarting waits a whole new delay; the count is kept.
        start();
    }
}

void Timer::fire() {
    ++m_count;
    const bool last = m_repeatCount > 0 && m_count >= m_repeatCount;
    if (last) {
        // Stopping before the events are sent lets a listener see the timer as stopped and start
        // it again.
        stop();
    }
    dispatchEventWith(TIMER);
    if (last) {
        dispatchEventWith(TIMER_COMPLETE);
    }
}

} // namespace runtime
