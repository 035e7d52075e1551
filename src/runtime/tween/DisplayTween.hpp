#pragma once

#include <optional>
#include <string_view>

#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/TweenProperty.hpp"

namespace runtime {

/// A display object's property by the name that tweening calls use: "x", "y", "scaleX", "scaleY", "scale",
/// "rotation", "alpha", "width", "height". Nothing for another name. The object must outlive the tween, which its
/// owner in the options sees to.
std::optional<TweenProperty> displayProperty(DisplayObject& object, std::string_view name, double target);

} // namespace runtime
