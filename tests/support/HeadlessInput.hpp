#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Input.hpp"
#include "support/Agenda.hpp"
#include "support/HeadlessClock.hpp"

namespace headless {

/// Scripted input on the virtual clock. wait() jumps the clock straight to the earliest of its deadline and the next
/// due event, so an hour of play takes as long as its frames take to compute.
///
/// It never lets a loop hang. With no deadline and nothing scheduled, wait() returns a QuitInput, as if the user
/// closed the window; if the loop waits like that again straight after, it throws std::logic_error. The same goes for
/// time: reaching the time limit gives a QuitInput, and waiting past it throws. So does polling a hundred thousand
/// times in a row without the clock moving or anything coming.
class HeadlessInput final : public platform::Input {
public:
    /// Longer than any test should play; setTimeLimit() changes it.
    static constexpr platform::Milliseconds DEFAULT_TIME_LIMIT = 4 * 3600 * 1000.0;
    static constexpr int MAX_IDLE_POLLS = 100000;
    /// The finger of tap().
    static constexpr int TAP_ID = 0;

    HeadlessInput(HeadlessClock& clock, Agenda& agenda) : m_clock(clock), m_agenda(agenda) {}

    std::vector<platform::InputEvent> wait(std::optional<platform::Milliseconds> deadline) override;
    void touchTargetLost(int id) override { m_lostTouches.push_back(id); }

    /// The script's cursor: the events below are queued at that virtual time, or at once if it has passed.
    HeadlessInput& at(platform::Milliseconds when);
    /// Puts the cursor this long after the clock's current time.
    HeadlessInput& after(platform::Milliseconds delay);
    /// Queues any event at a virtual time, the cursor aside.
    void at(platform::Milliseconds when, platform::InputEvent event);
    /// Queues an event for the next wait().
    void post(platform::InputEvent event) { at(m_clock.now(), std::move(event)); }

    HeadlessInput& touchBegin(int id, double x, double y);
    HeadlessInput& touchMove(int id, double x, double y);
    HeadlessInput& touchEnd(int id, double x, double y);
    /// A begin and an end at the same point and time.
    HeadlessInput& tap(double x, double y);
    HeadlessInput& key(int code);
    HeadlessInput& text(std::string utf8);
    HeadlessInput& activate(bool active);
    HeadlessInput& quit();

    /// Fingers given to touchTargetLost(), in order.
    const std::vector<int>& lostTouches() const { return m_lostTouches; }
    void setTimeLimit(platform::Milliseconds limit);

private:
    HeadlessInput& queue(platform::InputEvent event);
    HeadlessInput& touch(platform::TouchInput::Phase phase, int id, double x, double y);
    std::vector<platform::InputEvent> quitAtLimit();
    void countPoll(bool progressed);

    HeadlessClock& m_clock;
    Agenda& m_agenda;
    platform::Milliseconds m_cursor = 0;
    platform::Milliseconds m_timeLimit = DEFAULT_TIME_LIMIT;
    std::vector<int> m_lostTouches;
    bool m_gaveIdleQuit = false;
    bool m_gaveLimitQuit = false;
    int m_idlePolls = 0;
};

} // namespace headless
