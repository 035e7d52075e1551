#pragma once

#include <cstddef>
#include <vector>

namespace bench {

/// Frame times in milliseconds, and the order statistics that a budget is judged by.
class FrameTimes final {
public:
    void add(double milliseconds) { m_times.push_back(milliseconds); }
    bool empty() const { return m_times.empty(); }
    std::size_t size() const { return m_times.size(); }

    /// The value below which `share` (0 to 1) of the frames fall, nearest rank; 0 when there are none.
    double percentile(double share) const;
    double median() const { return percentile(0.5); }
    double worst() const { return percentile(1); }

private:
    std::vector<double> m_times;
};

} // namespace bench
