#include <cmath>
#include <numbers>

#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/FilterSupport.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime::filter {
namespace {

struct Offset {
    double dx;
    double dy;
};

// So that a right angle moves by whole pixels, not by a rounding error more.
double snapped(double v) {
    return std::abs(v - std::round(v)) < 1e-9 ? std::round(v) : v;
}

Offset along(double degrees, double distance) {
    const double r = degrees * std::numbers::pi / 180;
    return {snapped(std::cos(r) * distance), snapped(std::sin(r) * distance)};
}

/// Room for a layer moved either way, so that an inner layer sees what lies beyond the object's edge.
Margins both(const BoxBlur& box, Offset d) {
    const int x = box.marginX() + static_cast<int>(std::ceil(std::abs(d.dx)));
    const int y = box.marginY() + static_cast<int>(std::ceil(std::abs(d.dy)));
    return {x, y, x, y};
}

} // namespace

Filtered dropShadow(const Image& source, const DropShadowFilter& shadow, double scale) {
    const GlowFilter& f = shadow.glow;
    const BoxBlur box = boxBlur(f.blurX, f.blurY, f.quality, scale);
    const Offset d = along(shadow.angle, shadow.distance * scale);
    const Margins room = f.inner ? both(box, d) : reach(box, d.dx, d.dy);
    const Image object = padded(source, room);
    Image plane = alphaPlane(object, d.dx, d.dy, f.inner);
    blur(plane, box);
    Image layer = colored(plane, f.strength, f.color, f.alpha);
    if (f.inner || f.knockout) {
        // Inside the object for an inner one; a knocked-out outer one keeps only what lies outside.
        maskBy(layer, object, !f.inner);
    }
    Image out = std::move(layer);
    if (!f.knockout && !shadow.hideObject) {
        if (f.inner) {
            Image lit = object;
            composite(lit, out, Matrix{});
            out = std::move(lit);
        } else {
            composite(out, object, Matrix{});
        }
    }
    if (f.inner) {
        return {cropped(out, room), {}};
    }
    return {std::move(out), room};
}

Filtered bevel(const Image& source, const BevelFilter& f, double scale) {
    const BoxBlur box = boxBlur(f.blurX, f.blurY, f.quality, scale);
    const Offset d = along(f.angle, f.distance * scale);
    const Margins room = both(box, d);
    const Image object = padded(source, room);
    // Ahead of a pixel along the light and behind it: an edge facing the light has ink ahead and none behind.
    Image ahead = alphaPlane(object, -d.dx, -d.dy, false);
    Image behind = alphaPlane(object, d.dx, d.dy, false);
    blur(ahead, box);
    blur(behind, box);
    Image layer(object.width(), object.height());
    for (int i = 0; i < object.width() * object.height(); ++i) {
        const double slope = (static_cast<double>(ahead.data()[i] >> 24) - (behind.data()[i] >> 24)) * f.strength;
        const double a = std::min(255.0, std::abs(slope)) * f.alpha / 255;
        layer.data()[i] = pixel::fromRgb(slope > 0 ? f.highlight : f.shadow, a);
    }
    if (f.type != BevelFilter::Type::Full) {
        maskBy(layer, object, f.type == BevelFilter::Type::Outer);
    }
    Image out = f.knockout ? std::move(layer) : object;
    if (!f.knockout) {
        composite(out, layer, Matrix{});
    }
    if (f.type == BevelFilter::Type::Inner) {
        return {cropped(out, room), {}};
    }
    return {std::move(out), room};
}

} // namespace runtime::filter
