/*
 * Picks nearest-rank percentiles from a sorted copy of the times.
 */
#include "FrameTimes.hpp"

#include <algorithm>
#include <cmath>

namespace bench {

double FrameTimes::percentile(double share) const {
    if (m_times.empty()) {
        return 0;
    }
    std::vector<double> sorted = m_times;
    std::sort(sorted.begin(), sorted.end());
    // With 10 times, 0.95 gives ceil(9.5) = 10, the largest; 0 gives rank 0, lifted to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(std::clamp(share, 0.0, 1.0) * double(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace bench
