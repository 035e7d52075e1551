#pragma once

#include <functional>
#include <string>

namespace runtime {

/// One property that a tween moves, as the object gives it.
struct TweenProperty {
    /// A later tween on the same name and target takes the property over.
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
    double target = 0;
    /// 0xRRGGBB, moved channel by channel so that red to blue does not pass through green.
    bool colour = false;
};

} // namespace runtime
