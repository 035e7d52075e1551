/*
 * Keeps one flag per index; a draw picks a random start and walks forward, wrapping round, to the
 * first unset flag, which it sets.
 */
#include "plime/tools/CRandomVector.hpp"

#include <algorithm>

#include "runtime/Runtime.hpp"

namespace plime {

CRandomVector::CRandomVector(std::int32_t n, double seed)
    : m_max(std::max(n, 0)), m_vector(static_cast<std::size_t>(m_max), false) {
    m_random.setSeed(seed != 0 ? seed : runtime::Runtime::current().now());
}

std::int32_t CRandomVector::rand() {
    if (m_max == 0) {
        return -1;
    }
    const std::int32_t first = std::clamp(m_random.randInt(0, m_max - 1), 0, m_max - 1);
    for (std::int32_t tried = 0; tried < m_max; ++tried) {
        // With n = 5, a start of 3 and both 3 and 4 taken, the third try gives (3 + 2) % 5 = 0.
        const std::int32_t index = (first + tried) % m_max;
        if (!m_vector[static_cast<std::size_t>(index)]) {
            m_vector[static_cast<std::size_t>(index)] = true;
            return index;
        }
    }
    return -1;
}

void CRandomVector::resetRandom() {
    // The generator is not rewound, so the next round continues its sequence.
    std::fill(m_vector.begin(), m_vector.end(), false);
}

void CRandomVector::changeBooleanInVector(std::int32_t index) {
    if (index >= 0 && index < m_max) {
        // Marked as drawn, so rand passes over it until the next reset.
        m_vector[static_cast<std::size_t>(index)] = true;
    }
}

} // namespace plime
