/*
 * Computes easing curves as stateless functions of time progress and finds them by name. Quad,
 * cubic and quart write out just the "in" curve, and mirror() and inOut() derive the other two
 * forms from it; bounce starts from its "out" curve instead, and sine has a formula for each form.
 * easingByName() turns a name into a pointer to one of these functions through a fixed table.
 */
#include "runtime/tween/Easing.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace runtime::easing {

namespace {
constexpr double PI = std::numbers::pi;
constexpr double BACK = 1.70158;
// Stronger than BACK because the in-out form halves its curve: this value dips to about -0.2,
// which halves to the same -0.1 that inBack reaches.
constexpr double BACK_IN_OUT = BACK * 1.525;

// Runs the curve backwards from the end: outQuad(0.25) is 1 - 0.75 * 0.75 = 0.4375.
double mirror(Easing in, double t) {
    return 1 - in(1 - t);
}
// Squeezes the curve into the first half and its mirror into the second. With inQuad, 0.25 gives
// 0.125 and 0.75 gives 0.875; the halves meet at 0.5 because in(1) is 1.
double inOut(Easing in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
} // namespace

double linear(double t) {
    return t;
}
double hold(double t) {
    return t >= 1 ? 1 : 0;
}

double inSine(double t) {
    return 1 - std::cos(t * PI / 2);
}
double outSine(double t) {
    return std::sin(t * PI / 2);
}
double inOutSine(double t) {
    return -(std::cos(PI * t) - 1) / 2;
}

double inQuad(double t) {
    return t * t;
}
double outQuad(double t) {
    return mirror(inQuad, t);
}
double inOutQuad(double t) {
    return inOut(inQuad, t);
}

double inCubic(double t) {
    return t * t * t;
}
double outCubic(double t) {
    return mirror(inCubic, t);
}
double inOutCubic(double t) {
    return inOut(inCubic, t);
}

double inQuart(double t) {
    return t * t * t * t;
}
double outQuart(double t) {
    return mirror(inQuart, t);
}
double inOutQuart(double t) {
    return inOut(inQuart, t);
}

double inExpo(double t) {
    // The power alone would give 1/1024 at 0, so the start is set to exactly 0.
    return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
}
double outExpo(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double inOutExpo(double t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : inOut(inExpo, t);
}

double inBack(double t) {
    // Negative until t reaches BACK / (BACK + 1), about 0.63, so the value first moves away from
    // its target.
    return t * t * ((BACK + 1) * t - BACK);
}
double outBack(double t) {
    return mirror(inBack, t);
}
double inOutBack(double t) {
    const auto in = [](double u) { return u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT); };
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double inElastic(double t) {
    // The formula gives about -0.0005 at 0, so both ends are pinned to exact values.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * PI / 3));
}
double outElastic(double t) {
    return mirror(inElastic, t);
}
double inOutElastic(double t) {
    return inOut(inElastic, t);
}

// Four parabolas that each peak at 1 where they meet, with low points at 0, 0.75, 0.9375 and
// 0.984375. At 0.5 the second applies: t becomes about -0.045 and the result is 0.765625.
double outBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double inBounce(double t) {
    return mirror(outBounce, t);
}
double inOutBounce(double t) {
    return inOut(inBounce, t);
}

} // namespace runtime::easing

namespace runtime {

std::optional<Easing> easingByName(std::string_view name) {
    using namespace easing;
    // The size must match the entries: too large a count would leave pairs with an empty name and
    // a null function, which an empty name would then find.
    static constexpr std::array<std::pair<std::string_view, Easing>, 26> TABLE{{
        {"linear", linear},
        {"hold", hold},
        {"inSine", inSine},
        {"outSine", outSine},
        {"inOutSine", inOutSine},
        {"inQuad", inQuad},
        {"outQuad", outQuad},
        {"inOutQuad", inOutQuad},
        {"inCubic", inCubic},
        {"outCubic", outCubic},
        {"inOutCubic", inOutCubic},
        {"inQuart", inQuart},
        {"outQuart", outQuart},
        {"inOutQuart", inOutQuart},
        {"inExpo", inExpo},
        {"outExpo", outExpo},
        {"inOutExpo", inOutExpo},
        {"inBack", inBack},
        {"outBack", outBack},
        {"inOutBack", inOutBack},
        {"inElastic", inElastic},
        {"outElastic", outElastic},
        {"inOutElastic", inOutElastic},
        {"inBounce", inBounce},
        {"outBounce", outBounce},
        {"inOutBounce", inOutBounce},
    }};
    constexpr std::string_view PREFIX = "ease";
    if (name.starts_with(PREFIX) && name.size() > PREFIX.size()) {
        std::string lowered(name.substr(PREFIX.size()));
        // Just the first letter changes, so "easeOutBack" is looked up as "outBack". The cast is
        // needed because tolower() is undefined for negative char values.
        lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
        for (const auto& [known, function] : TABLE) {
            if (known == lowered) {
                return function;
            }
        }
        // "none" has no table entry, so this one name is mapped to linear by hand.
        return name == "easeNone" ? std::optional<Easing>(linear) : std::nullopt;
    }
    for (const auto& [known, function] : TABLE) {
        if (known == name) {
            return function;
        }
    }
    return std::nullopt;
}

} // namespace runtime
