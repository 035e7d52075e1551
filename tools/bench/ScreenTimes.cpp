/*
 * Gathers frame times into one running record for each screen name and one entry for each change
 * of screen, then prints both. add does all the gathering and needs the frames in the order they
 * were painted, since it takes the last arrival's screen as the one showing until now. The print
 * methods only read what it gathered.
 */
#include "ScreenTimes.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bench {

void ScreenTimes::add(const std::string& screen, const Frame& frame) {
    // Frames of screens A, A, B, A make three arrivals but two records, and A ends with three
    // times, one of them settled.
    const bool arrival = m_arrivals.empty() || m_arrivals.back().screen != screen;
    if (arrival) {
        m_arrivals.push_back({screen, frame});
    }
    auto found =
        std::find_if(m_screens.begin(), m_screens.end(), [&](const Screen& each) { return each.name == screen; });
    if (found == m_screens.end()) {
        m_screens.push_back(
            {screen, {}, {}, frame.milliseconds, frame.before, frame.milliseconds, frame.at, frame.before});
        // push_back may have moved the records, so the iterator is taken anew.
        found = m_screens.end() - 1;
    }
    found->times.add(frame.milliseconds);
    if (!arrival) {
        found->settled.add(frame.milliseconds);
    }
    found->painted += frame.painted;
    // A new record already holds its first frame as the slowest, and a tie keeps the earlier
    // frame.
    if (frame.milliseconds > found->slowest) {
        found->slowest = frame.milliseconds;
        found->slowestAt = frame.at;
        found->slowestBefore = frame.before;
    }
}

void ScreenTimes::print() const {
    fmt::print("p99 is of the frames after the one that brought the screen, whose bound is the new screens' line.\n");
    fmt::print("{:34} {:>6} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9} {:>8}\n", "screen", "frames", "median", "p99",
               "worst", "(before)", "first", "(before)", "worst at", "painted");
    for (const Screen& screen : m_screens) {
        // A record is made only along with a frame, so the painted share is never divided by a
        // zero count.
        fmt::print("{:34} {:6} {:6.2f} ms {:6.2f} ms {:6.2f} ms {:6.2f} ms {:6.2f} ms {:6.2f} ms {:7.0f} ms {:7.1f}%\n",
                   screen.name, screen.times.size(), screen.times.median(), screen.settled.percentile(0.99),
                   screen.times.worst(), screen.slowestBefore, screen.first, screen.firstBefore, screen.slowestAt,
                   100 * screen.painted / double(screen.times.size()));
    }
}

void ScreenTimes::printArrivals() const {
    constexpr std::size_t SLOWEST = 5;
    FrameTimes times;
    for (const Arrival& arrival : m_arrivals) {
        times.add(arrival.frame.milliseconds);
    }
    fmt::print("new screens: {} arrivals, median {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms; the slowest:\n",
               times.size(), times.median(), times.percentile(0.99), times.worst());
    // Sorted in a copy, so that the arrivals themselves stay in the order they came; with fewer
    // than five, all are listed.
    std::vector<Arrival> slowest = m_arrivals;
    const auto shown = std::min(SLOWEST, slowest.size());
    std::partial_sort(slowest.begin(), slowest.begin() + long(shown), slowest.end(),
                      [](const Arrival& a, const Arrival& b) { return a.frame.milliseconds > b.frame.milliseconds; });
    for (std::size_t i = 0; i < shown; ++i) {
        fmt::print("  {:34} {:6.2f} ms ({:.2f} ms before it) at {:.0f} ms\n", slowest[i].screen,
                   slowest[i].frame.milliseconds, slowest[i].frame.before, slowest[i].frame.at);
    }
}

} // namespace bench
