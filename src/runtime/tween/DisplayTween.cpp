/*
 * Looks up a display property by name and packages it as a TweenProperty that reads and writes one
 * object. The table pairs each name with plain function pointers, which displayProperty() copies
 * into closures together with the object's address.
 */
#include "runtime/tween/DisplayTween.hpp"

#include <array>
#include <string>
#include <utility>

namespace runtime {

namespace {

using Getter = double (*)(const DisplayObject&);
using Setter = void (*)(DisplayObject&, double);

struct Accessor {
    std::string_view name;
    Getter get;
    Setter set;
};

// The array size has to grow with the table. "scale" reads only scaleX but writes through
// setScale(), so its starting value ignores a different scaleY.
constexpr std::array<Accessor, 9> ACCESSORS{{
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); }, [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"scale", [](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.setScale(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); }, [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); }, [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); }, [](DisplayObject& o, double v) { o.setHeight(v); }},
}};

} // namespace

// Names must match exactly, including case; an unknown one gives an empty optional.
std::optional<TweenProperty> displayProperty(DisplayObject& object, std::string_view name, double target) {
    for (const auto& accessor : ACCESSORS) {
        if (accessor.name == name) {
            // The closures hold a bare pointer that does not keep the object alive, so it must
            // outlive the returned property and any copies.
            DisplayObject* held = &object;
            return TweenProperty{std::string(name), [held, get = accessor.get] { return get(*held); },
                                 [held, set = accessor.set](double value) { set(*held, value); }, target, false};
        }
    }
    return std::nullopt;
}

} // namespace runtime
