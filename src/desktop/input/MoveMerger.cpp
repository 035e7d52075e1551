/*
 * Spaces out each finger's moves by keeping, per id, when one last went out and at most one held
 * move. A move is sent or held by move(), and due() later releases it, at the time that nextDue()
 * gives. When a finger finishes, end() hands over what is still held.
 */
#include "desktop/input/MoveMerger.hpp"

#include <algorithm>

namespace desktop {

std::optional<platform::TouchInput> MoveMerger::move(const platform::TouchInput& move, platform::Milliseconds now) {
    auto [at, isNew] = m_fingers.try_emplace(move.id);
    Finger& finger = at->second;
    // With one sent at 100 ms, a move at 110 is held and one at 117 passes. The one that passes
    // also drops any held move, which is older and would otherwise go out after it.
    if (isNew || now - finger.lastSent >= INTERVAL) {
        finger.lastSent = now;
        finger.held.reset();
        return move;
    }
    finger.held = move;
    return std::nullopt;
}

std::optional<platform::TouchInput> MoveMerger::end(int id) {
    const auto at = m_fingers.find(id);
    if (at == m_fingers.end()) {
        return std::nullopt;
    }
    std::optional<platform::TouchInput> held = at->second.held;
    m_fingers.erase(at);
    return held;
}

std::vector<platform::TouchInput> MoveMerger::due(platform::Milliseconds now) {
    std::vector<platform::TouchInput> moves;
    for (auto& [id, finger] : m_fingers) {
        if (finger.held && now - finger.lastSent >= INTERVAL) {
            moves.push_back(*finger.held);
            finger.held.reset();
            finger.lastSent = now;
        }
    }
    return moves;
}

std::optional<platform::Milliseconds> MoveMerger::nextDue() const {
    std::optional<platform::Milliseconds> next;
    for (const auto& [id, finger] : m_fingers) {
        if (finger.held) {
            next = std::min(next.value_or(finger.lastSent + INTERVAL), finger.lastSent + INTERVAL);
        }
    }
    return next;
}

} // namespace desktop
