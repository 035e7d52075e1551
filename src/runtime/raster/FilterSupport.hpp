#pragma once

#include <cstdint>

#include "runtime/raster/Filters.hpp"
#include "runtime/raster/Image.hpp"

// Steps that the filters share. Alpha planes are Images of transparent-to-opaque black.
namespace runtime::filter {

/// Box radius and pass count for a blur of `blur` device pixels.
struct BoxBlur {
    int radiusX = 0;
    int radiusY = 0;
    int passes = 1;

    int marginX() const { return radiusX * passes; }
    int marginY() const { return radiusY * passes; }
};
BoxBlur boxBlur(double blurX, double blurY, int quality, double scale);

/// Blurs in place, without growing: leave room around the ink first.
void blur(Image& image, const BoxBlur& box);

/// A copy with room added on every side.
Image padded(const Image& source, const Margins& room);
/// The part of `image` left after trimming `room` off its sides.
Image cropped(const Image& image, const Margins& room);

/// The alpha of `image`, moved by (dx, dy) pixels; `inverted` takes 255 minus it, counting outside as transparent.
Image alphaPlane(const Image& image, double dx, double dy, bool inverted);
/// Alpha times `strength`, clamped, then coloured: the layer that a glow, shadow or bevel adds.
Image colored(const Image& plane, double strength, std::uint32_t rgb, double alpha);
/// Each pixel of `layer` times the alpha of `mask` there, or times its complement.
void maskBy(Image& layer, const Image& mask, bool complement);

/// How far a layer moved by (dx, dy) and blurred by `box` reaches beyond its source.
Margins reach(const BoxBlur& box, double dx, double dy);

struct Offset {
    double dx = 0;
    double dy = 0;
};
/// `distance` pixels along `degrees`, a right angle giving whole pixels.
Offset along(double degrees, double distance);
/// Room for a layer moved either way, so that an inner layer sees what lies beyond the object's edge.
Margins around(const BoxBlur& box, Offset d);

} // namespace runtime::filter

namespace runtime::filter {

Filtered blurred(const Image& source, const BlurFilter& f, double scale);
Filtered dropShadow(const Image& source, const DropShadowFilter& f, double scale);
Filtered bevel(const Image& source, const BevelFilter& f, double scale);
Filtered colorMatrix(const Image& source, const ColorMatrixFilter& f);

} // namespace runtime::filter
