/*
 * Drives many timed entries from one repeating scheduler call. Adding an entry starts the tick if
 * it is not running, each tick visits the entries in id order, and a tick that finds the list
 * empty cancels itself. Callbacks may add or remove entries while a visit is under way, so entries
 * are looked up by id again after a call rather than held by pointer.
 */
#include "plime/tools/CTimer.hpp"

#include <algorithm>

#include "runtime/Runtime.hpp"

namespace plime {

CTimer::CTimer() : m_scheduler(runtime::Runtime::current().scheduler()) {}

std::uint32_t CTimer::addTimer(double delay, std::int32_t count, Callback call, Callback step) {
    const std::uint32_t id = m_idCounter++;
    m_timersParams.push_back(Entry{
        .ID = id, .delay = delay, .count = count, .callBackFct = std::move(call), .callBackFctStep = std::move(step)});
    // After clean() entries are still stored and given ids, but nothing ticks them.
    if (!m_timer && !m_cleaned) {
        m_timer = m_scheduler.every(TIME_STEP, *this, [this] { tick(); });
    }
    return id;
}

void CTimer::removeTimer(std::uint32_t id) {
    std::erase_if(m_timersParams, [id](const Entry& entry) { return entry.ID == id; });
}

void CTimer::resetTimer(std::uint32_t id) {
    if (Entry* entry = find(id)) {
        entry->numStep = 0;
    }
}

void CTimer::changeDelay(std::uint32_t id, std::int32_t delay) {
    if (Entry* entry = find(id)) {
        entry->delay = delay;
    }
}

void CTimer::changeParams(std::uint32_t id, Callback call) {
    if (Entry* entry = find(id)) {
        entry->callBackFct = std::move(call);
    }
}

double CTimer::timeRemaining(std::uint32_t id) const {
    const Entry* entry = find(id);
    if (entry == nullptr) {
        return 0;
    }
    // With delay 1000, count 3 and two ticks done, 1000 - 400 = 600 ms are left to the next
    // firing, plus 2 * 1000 for the later ones: 2600.
    const double untilNext = entry->delay - entry->numStep * TIME_STEP;
    // Endless and count-0 entries have no last firing: the formula's (count - 1) passes would go negative.
    return entry->count >= 1 ? untilNext + (entry->count - 1) * entry->delay : untilNext;
}

std::int32_t CTimer::stepRemaining(std::uint32_t id) const {
    const Entry* entry = find(id);
    return entry != nullptr ? entry->numStep : 0;
}

std::int32_t CTimer::countRemaining(std::uint32_t id) const {
    const Entry* entry = find(id);
    return entry != nullptr ? entry->count : 0;
}

void CTimer::clean() {
    stop();
    m_cleaned = true;
}

void CTimer::stop() {
    if (m_timer) {
        m_scheduler.cancel(*m_timer);
        m_timer.reset();
    }
}

void CTimer::tick() {
    if (m_timersParams.empty()) {
        stop();
        return;
    }
    // Ids grow in list order, so "the next entry after the last visited id" survives any removal or addition made
    // by the functions called, and reaches entries appended during the tick too.
    std::uint32_t last = 0;
    for (;;) {
        auto next = std::find_if(m_timersParams.begin(), m_timersParams.end(),
                                 [last](const Entry& entry) { return entry.ID > last; });
        if (next == m_timersParams.end()) {
            return;
        }
        last = next->ID;
        visit(last);
    }
}

void CTimer::visit(std::uint32_t id) {
    Entry* entry = find(id);
    // Not checked for null: tick() has just found this id in the list.
    ++entry->numStep;
    // Delays round up to whole ticks: 500 fires on the third, at 600 ms.
    if (entry->numStep * TIME_STEP >= entry->delay) {
        if (entry->count >= 1) {
            --entry->count;
        }
        // Called through a copy, since the call may remove the entry or replace its function while
        // that function is running.
        Callback call = entry->callBackFct;
        if (call) {
            call();
        }
        // The call may have changed the vector, so the old pointer can dangle.
        entry = find(id);
        if (entry == nullptr) {
            return;
        }
        // A count of 1 was just lowered to 0, and a count of 0 was left alone, so both end here
        // after one firing. A negative count does not reach 0.
        if (entry->count == 0) {
            removeTimer(id);
            return;
        }
        entry->numStep = 0;
    }
    if (Callback step = entry->callBackFctStep) {
        step();
    }
}

CTimer::Entry* CTimer::find(std::uint32_t id) {
    auto found =
        std::find_if(m_timersParams.begin(), m_timersParams.end(), [id](const Entry& entry) { return entry.ID == id; });
    return found != m_timersParams.end() ? &*found : nullptr;
}

const CTimer::Entry* CTimer::find(std::uint32_t id) const {
    return const_cast<CTimer*>(this)->find(id);
}

} // namespace plime
