#pragma once

#include <optional>
#include <string_view>

namespace runtime {

/// Maps progress in time (0 to 1) to progress in value; 0 gives 0 and 1 gives 1, overshooting between for some.
using Easing = double (*)(double);

namespace easing {
double linear(double t);
/// Keeps the start value until the very end.
double hold(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inOutQuart(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inBack(double t);
double outBack(double t);
double inOutBack(double t);
double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
double inBounce(double t);
double outBounce(double t);
double inOutBounce(double t);
} // namespace easing

/// "outBack", also written "easeOutBack" as tweening calls name them; "linear" and "hold" as they are.
std::optional<Easing> easingByName(std::string_view name);

} // namespace runtime
