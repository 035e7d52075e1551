#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/tween/Easing.hpp"

namespace plime {

/// One key of a property: its value at a frame, a function called when the key is reached, and the easing that
/// leads to it.
struct CTweenerAnimatorKey {
    std::int32_t frame = 0;
    std::string param;
    double value = 0;
    /// With its arguments bound.
    std::function<void()> callback;
    runtime::Easing equation = runtime::easing::linear;
};

} // namespace plime
