/*
 * Drives the application's loop from a script on a virtual clock. The queueing methods end in
 * at(when, event), which puts events on the agenda; wait() moves the clock and takes out what is
 * due. Three guards, for idling, for the time limit and for polling in place, turn a loop that
 * would hang into a quit or an exception.
 */
#include "support/HeadlessInput.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace headless {

using platform::InputEvent;
using platform::Milliseconds;
using Phase = platform::TouchInput::Phase;

std::vector<InputEvent> HeadlessInput::wait(std::optional<Milliseconds> deadline) {
    std::optional<Milliseconds> until = m_agenda.next();
    if (deadline && (!until || *deadline < *until)) {
        until = deadline;
    }
    if (!until) {
        // The flag is raised by the quit and lowered by the next wait that has something to wait
        // for, so only two idle waits in a row throw.
        if (std::exchange(m_gaveIdleQuit, true)) {
            throw std::logic_error("the application waits for nothing, and went on after being told to quit");
        }
        return {platform::QuitInput{}};
    }
    m_gaveIdleQuit = false;
    // A target exactly at the limit is still served.
    if (*until > m_timeLimit) {
        return quitAtLimit();
    }
    const Milliseconds before = m_clock.now();
    // max() keeps a passed deadline from turning the clock back, which advanceTo() refuses: at 500
    // with deadline 300 it stays at 500.
    m_clock.advanceTo(std::max(before, *until));
    std::vector<InputEvent> due = m_agenda.takeDue(m_clock.now());
    countPoll(!due.empty() || m_clock.now() > before);
    return due;
}

std::vector<InputEvent> HeadlessInput::quitAtLimit() {
    // Unlike the idle flag, this one stays up until setTimeLimit() is called.
    if (std::exchange(m_gaveLimitQuit, true)) {
        throw std::logic_error("the application runs past the time limit of the test");
    }
    m_clock.advanceTo(std::max(m_clock.now(), m_timeLimit));
    std::vector<InputEvent> due = m_agenda.takeDue(m_clock.now());
    due.emplace_back(platform::QuitInput{});
    return due;
}

void HeadlessInput::countPoll(bool progressed) {
    m_idlePolls = progressed ? 0 : m_idlePolls + 1;
    if (m_idlePolls > MAX_IDLE_POLLS) {
        throw std::logic_error("the application polls for input without ever letting the clock move");
    }
}

void HeadlessInput::setTimeLimit(Milliseconds limit) {
    m_timeLimit = limit;
    m_gaveLimitQuit = false;
}

HeadlessInput& HeadlessInput::at(Milliseconds when) {
    m_cursor = when;
    return *this;
}

HeadlessInput& HeadlessInput::after(Milliseconds delay) {
    // Counts from the clock, not the cursor: at time 200, after(50).after(50) leaves the cursor at
    // 250, not 300.
    return at(m_clock.now() + delay);
}

void HeadlessInput::at(Milliseconds when, InputEvent event) {
    // Clamped when the event is queued, not when the cursor is set, so the cursor itself may lie
    // in the past.
    m_agenda.schedule(std::max(when, m_clock.now()), std::move(event));
}

HeadlessInput& HeadlessInput::queue(InputEvent event) {
    at(m_cursor, std::move(event));
    return *this;
}

HeadlessInput& HeadlessInput::touch(Phase phase, int id, double x, double y) {
    return queue(platform::TouchInput{phase, id, x, y});
}

HeadlessInput& HeadlessInput::touchBegin(int id, double x, double y) {
    return touch(Phase::Begin, id, x, y);
}

HeadlessInput& HeadlessInput::touchMove(int id, double x, double y) {
    return touch(Phase::Move, id, x, y);
}

HeadlessInput& HeadlessInput::touchEnd(int id, double x, double y) {
    return touch(Phase::End, id, x, y);
}

HeadlessInput& HeadlessInput::tap(double x, double y) {
    return touchBegin(TAP_ID, x, y).touchEnd(TAP_ID, x, y);
}

HeadlessInput& HeadlessInput::key(int code) {
    return queue(platform::KeyInput{code});
}

HeadlessInput& HeadlessInput::text(std::string utf8) {
    return queue(platform::TextInput{std::move(utf8)});
}

HeadlessInput& HeadlessInput::activate(bool active) {
    return queue(platform::ActivationInput{active});
}

HeadlessInput& HeadlessInput::quit() {
    return queue(platform::QuitInput{});
}

} // namespace headless
