#include "ScreenTimes.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bench {

void ScreenTimes::add(const std::string& screen, const Frame& frame) {
    auto found =
        std::find_if(m_screens.begin(), m_screens.end(), [&](const Screen& each) { return each.name == screen; });
    if (found == m_screens.end()) {
        m_screens.push_back({screen, {}, frame.milliseconds, frame.before, frame.milliseconds, frame.at, frame.before});
        found = m_screens.end() - 1;
    }
    found->times.add(frame.milliseconds);
    found->painted += frame.painted;
    if (frame.milliseconds > found->slowest) {
        found->slowest = frame.milliseconds;
        found->slowestAt = frame.at;
        found->slowestBefore = frame.before;
    }
}

void ScreenTimes::print() const {
    fmt::print("{:34} {:>6} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>8}\n", "screen", "frames", "median", "p99",
               "worst", "(before)", "first", "(before)", "worst at", "painted");
    for (const Screen& screen : m_screens) {
        fmt::print("{:34} {:6} {:6.2f} ms {:6.2f} ms {:6.2f} ms {:6.2f} ms {:6.2f} ms {:6.2f} ms {:7.0f} ms {:7.1f}%\n",
                   screen.name, screen.times.size(), screen.times.median(), screen.times.percentile(0.99),
                   screen.times.worst(), screen.slowestBefore, screen.first, screen.firstBefore, screen.slowestAt,
                   100 * screen.painted / double(screen.times.size()));
    }
}

} // namespace bench
