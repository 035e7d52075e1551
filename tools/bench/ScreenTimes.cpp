#include "ScreenTimes.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bench {

void ScreenTimes::add(const std::string& screen, double milliseconds) {
    auto found =
        std::find_if(m_screens.begin(), m_screens.end(), [&](const Screen& each) { return each.name == screen; });
    if (found == m_screens.end()) {
        m_screens.push_back({screen, {}, milliseconds});
        found = m_screens.end() - 1;
    }
    found->times.add(milliseconds);
}

void ScreenTimes::print() const {
    fmt::print("{:34} {:>6} {:>9} {:>9} {:>9} {:>9}\n", "screen", "frames", "median", "p99", "worst", "first");
    for (const Screen& screen : m_screens) {
        fmt::print("{:34} {:6} {:6.2f} ms {:6.2f} ms {:6.2f} ms {:6.2f} ms\n", screen.name, screen.times.size(),
                   screen.times.median(), screen.times.percentile(0.99), screen.times.worst(), screen.first);
    }
}

} // namespace bench
