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
        /// The frame that brought the screen: it carries what showing it first costs.
        double first = 0;
    };

    void add(const std::string& screen, double milliseconds);
    const std::vector<Screen>& screens() const { return m_screens; }
    /// One line a screen: frames, median, 99th, worst and the first frame.
    void print() const;

private:
    std::vector<Screen> m_screens;
};

} // namespace bench
