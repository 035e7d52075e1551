#include "runtime/library/StillShapes.hpp"

#include <cmath>

namespace runtime::library {

namespace {

bool still(const std::optional<Track>& track) {
    return !track || !track->animated;
}

bool absent(const std::optional<Track>& track) {
    return !track;
}

double valueOf(const std::optional<Track>& track, double fallback) {
    return track ? track->valueAt(1) : fallback;
}

/// The shape as drawn by its parent, its place and opacity taken into its outline and paints; none when it moves,
/// turns, is scaled, tinted, filtered, named or comes and goes, or when its opacity would differ once taken in (a
/// stroke over a fill is faded as one, not each by itself).
std::optional<Shape> stillShape(const ResolvedChild& child) {
    const auto* shape = std::get_if<Shape>(&child.content);
    const Placement& place = child.placement;
    if (shape == nullptr || !child.name.empty() || !child.on.everywhere || !child.visible || child.flatten ||
        !child.filters.empty() || place.tint || !still(place.x) || !still(place.y) || !still(place.alpha) ||
        !absent(place.scale) || !absent(place.scaleX) || !absent(place.scaleY) || !absent(place.rotation) ||
        !absent(place.skewX) || !absent(place.tintAmount)) {
        return std::nullopt;
    }
    Shape placed = *shape;
    placed.left += valueOf(place.x, 0);
    placed.top += valueOf(place.y, 0);
    const double alpha = valueOf(place.alpha, 1);
    if (alpha != 1) {
        if (!(alpha >= 0 && alpha <= 1) || (!placed.fill.isNone() && !placed.stroke.isNone())) {
            return std::nullopt;
        }
        for (Color* paint : {&placed.fill, &placed.stroke}) {
            paint->alpha = static_cast<std::uint8_t>(std::lround(paint->alpha * alpha));
        }
    }
    return placed;
}

} // namespace

void mergeStillShapes(std::vector<ResolvedChild>& children) {
    std::vector<ResolvedChild> merged;
    merged.reserve(children.size());
    for (std::size_t at = 0; at < children.size();) {
        Shapes run;
        std::size_t end = at;
        for (; end < children.size() && children[end].touch == children[at].touch; ++end) {
            auto shape = stillShape(children[end]);
            if (!shape) {
                break;
            }
            run.parts.push_back(*shape);
        }
        if (run.parts.size() < 2) {
            merged.push_back(std::move(children[at]));
            ++at;
            continue;
        }
        ResolvedChild joined;
        joined.touch = children[at].touch;
        joined.content = std::move(run);
        merged.push_back(std::move(joined));
        at = end;
    }
    children = std::move(merged);
}

} // namespace runtime::library
