/*
 * Keeps the marked fingers in one list, where toggle() adds or removes one by place and lift()
 * removes one by id.
 */
#include "desktop/input/MarkedFingers.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

using Phase = platform::TouchInput::Phase;

platform::TouchInput MarkedFingers::toggle(double x, double y, int newId) {
    // The nearest within reach, so that two close markers can still be told apart.
    auto nearest = m_fingers.end();
    double best = REACH;
    for (auto it = m_fingers.begin(); it != m_fingers.end(); ++it) {
        // With markers 20 and 12 units away, both are in reach, but the second lowers best to 12
        // and wins. At equal distance the later one in the list wins.
        if (const double distance = std::hypot(it->x - x, it->y - y); distance <= best) {
            best = distance;
            nearest = it;
        }
    }
    if (nearest == m_fingers.end()) {
        m_fingers.push_back({newId, x, y});
        return {Phase::Begin, newId, x, y};
    }
    // The finger ends where it was left, not where the click fell. This is copied out first, since
    // erasing invalidates the iterator.
    const platform::TouchInput end{Phase::End, nearest->id, nearest->x, nearest->y};
    m_fingers.erase(nearest);
    return end;
}

std::optional<platform::TouchInput> MarkedFingers::lift(int id) {
    const auto at = std::find_if(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; });
    if (at == m_fingers.end()) {
        return std::nullopt;
    }
    const platform::TouchInput end{Phase::End, at->id, at->x, at->y};
    m_fingers.erase(at);
    return end;
}

} // namespace desktop
