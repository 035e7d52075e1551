#pragma once

#include <string>
#include <vector>

#include "FrameTimes.hpp"

namespace bench {

/// Frame times grouped by the screen each frame showed, in the order the screens first came.
class ScreenTimes final {
public:
    struct Screen {
        std::string name;
        FrameTimes times;
        /// The frames that did not bring it: the ones the 99th percentile is of, since arrivals have a bound of their
        /// own (printArrivals).
        FrameTimes settled;
        /// The frame that brought the screen: it carries what showing it first costs.
        double first = 0;
        /// Of the first frame, what the loop did before the frame itself: finished loads, timers, touches.
        double firstBefore = 0;
        /// The slowest frame and when it came, in virtual milliseconds from the start, to find it again.
        double slowest = 0;
        double slowestAt = 0;
        /// Of the slowest frame, what came before the frame itself.
        double slowestBefore = 0;
        /// The sum over its frames of the share of the canvas painted.
        double painted = 0;
    };

    struct Frame {
        /// The frame and what the loop did since the last one, of which `before` came ahead of the frame.
        double milliseconds = 0;
        double before = 0;
        /// Virtual milliseconds from the start.
        double at = 0;
        /// The share of the canvas that it painted, from 0 to 1.
        double painted = 0;
    };

    /// A frame whose screen is not the last frame's is an arrival: it brought that screen, again or for the first time.
    struct Arrival {
        std::string screen;
        Frame frame;
    };

    void add(const std::string& screen, const Frame& frame);
    const std::vector<Screen>& screens() const { return m_screens; }
    const std::vector<Arrival>& arrivals() const { return m_arrivals; }
    /// One line a screen: frames, median, 99th of the frames after an arrival, worst, the first frame, when the
    /// worst came and the share of the canvas painted in a frame on average.
    void print() const;
    /// The frames that brought a screen: how many, their median and worst, and the slowest few.
    void printArrivals() const;

private:
    std::vector<Screen> m_screens;
    std::vector<Arrival> m_arrivals;
};

} // namespace bench
