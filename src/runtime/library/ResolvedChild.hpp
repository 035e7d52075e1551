#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/library/Color.hpp"
#include "runtime/library/FrameSet.hpp"
#include "runtime/library/Track.hpp"

namespace runtime::library {

struct ResolvedClip;
struct ResolvedChild;

/// A group of an SVG sheet. `color`, on this child or the nearest ancestor that gives one, is its currentColor.
struct Drawing {
    std::string sheet;
    std::string id;
};

/// A clip or a button (ResolvedClip::button), shared by every identical expansion.
struct Instance {
    std::shared_ptr<const ResolvedClip> clip;
};

/// Children that follow the enclosing clip's timeline, the first at the back. With a mask, only where it has ink
/// shows. A child that changes what it shows with the frame is a group too: one child for each stretch, each
/// present on its frames only.
struct Group {
    std::vector<ResolvedChild> children;
    std::shared_ptr<const ResolvedChild> mask;
};

/// A rectangle or an ellipse inside the box left, top, width, height. A transparent fill or stroke is not painted.
struct Shape {
    enum class Kind { Rectangle, Ellipse };

    Kind kind = Kind::Rectangle;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double radius = 0;
    Color fill;
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 7;

    bool operator==(const Shape&) const = default;
};

/// Shapes that never move, drawn one over the other in order as a single shape.
struct Shapes {
    std::vector<Shape> parts;

    bool operator==(const Shapes&) const = default;
};

/// A transparent rectangle: a touch area or a collision box.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// A text field whose top left corner is its origin.
struct Text {
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle };

    std::string content;
    double width = 0;
    double height = 0;
    double size = 40;
    Color color;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool wrap = false;
    double leading = 0;
    /// Transparent for none.
    Color outline{0, 0, 0, 0};
    double outlineWidth = 4;
    std::string font = "Souses";
    /// Drawn smaller when it does not fit.
    bool shrink = false;
};

/// A filter on a child. Each kind reads only its own fields: glow color, alpha, blur, strength; shadow the same and
/// angle, distance; blur its blur; bevel highlight, shadow, alpha, blur, strength, angle, distance; grey nothing.
struct Filter {
    enum class Kind { Glow, Shadow, Blur, Bevel, Grey };

    Kind kind = Kind::Glow;
    /// Glow and shadow.
    Color color;
    /// Bevel.
    Color highlight{255, 255, 255, 255};
    Color shadow;
    double alpha = 1;
    /// Pixels of blur at scale 1.
    double blur = 6;
    double strength = 1;
    /// Where the shadow falls, in degrees clockwise from the x axis; a bevel's highlight is opposite.
    double angle = 45;
    double distance = 4;

    /// What an attribute left out means: a white glow, a soft black shadow below right, a bevel lit from the top left.
    static Filter defaults(Kind kind) {
        switch (kind) {
            case Kind::Glow:
                return Filter{kind, {255, 255, 255, 255}, {255, 255, 255, 255}, {}, 1, 12, 2, 45, 4};
            case Kind::Shadow:
                return Filter{kind, {}, {255, 255, 255, 255}, {}, 0.4, 8, 1, 45, 6};
            case Kind::Bevel:
                return Filter{kind, {}, {255, 255, 255, 255}, {}, 1, 4, 1, 45, 4};
            case Kind::Blur:
            case Kind::Grey:
                break;
        }
        return Filter{kind};
    }
};

using Content = std::variant<Drawing, Instance, Group, Shape, Shapes, Box, Text>;

/// Properties that a child's timeline writes; an absent one is left to the child's own value or to the game.
struct Placement {
    std::optional<Track> x;
    std::optional<Track> y;
    /// Multiplies scaleX and scaleY.
    std::optional<Track> scale;
    std::optional<Track> scaleX;
    std::optional<Track> scaleY;
    /// Degrees, clockwise.
    std::optional<Track> rotation;
    std::optional<Track> skewX;
    std::optional<Track> alpha;
    std::optional<Color> tint;
    /// 1 when a tint is given without it.
    std::optional<Track> tintAmount;
};

/// One child of a clip or group, with everything decided but the display objects.
struct ResolvedChild {
    /// Empty for a child that, for touches, is part of its parent.
    std::string name;
    FrameSet on;
    Placement placement;
    /// It and all inside it play this much faster, and start this many frames in.
    double speed = 1;
    double phase = 0;
    bool visible = true;
    bool touch = true;
    bool flatten = false;
    std::optional<Color> color;
    std::vector<Filter> filters;
    Content content;
};

} // namespace runtime::library
