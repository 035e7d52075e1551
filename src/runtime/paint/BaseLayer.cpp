/*
 * Decides each frame whether the folded picture still holds, then whether enough items have been
 * still for long enough to fold more of them.
 */
#include "runtime/paint/BaseLayer.hpp"

#include <algorithm>

namespace runtime {

BaseLayer::Plan BaseLayer::plan(std::span<const std::uint64_t> looks, std::size_t stable, platform::Size size) {
    if (!(size == m_size)) {
        clear();
        m_size = size;
    }
    // The look at m_count - 1 covers all the folded items, so one comparison tells whether any
    // changed.
    if (m_count > looks.size() || (m_count > 0 && looks[m_count - 1] != m_look)) {
        m_count = 0;
    }
    if (stable < MIN_ITEMS) {
        m_held = 0;
        m_candidate = 0;
    } else {
        m_candidate = m_held == 0 ? stable : std::min(m_candidate, stable);
        ++m_held;
    }
    // With stable counts of 5, 3 and 4 from a cleared start, the first frame folds nothing, the
    // second repaints with 3 and the third reuses those 3.
    if (m_held < HOLD || m_candidate <= m_count) {
        return {m_count, false};
    }
    if (!m_picture || m_picture.use_count() > 1) {
        // A picture still shown through an item of the last frame is not written over.
        m_picture = std::make_shared<Image>(size.width, size.height);
    }
    m_count = m_candidate;
    m_look = looks[m_count - 1];
    return {m_count, true};
}

void BaseLayer::painted() {
    m_ink = InkBands(*m_picture);
}

void BaseLayer::clear() {
    m_picture.reset();
    m_ink = InkBands();
    m_count = 0;
    m_look = 0;
    m_candidate = 0;
    m_held = 0;
}

} // namespace runtime
