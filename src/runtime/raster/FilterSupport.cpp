/*
 * Does the pixel work shared by the filters: padding, box blurring, extracting an alpha plane,
 * colouring it and masking. The blur works in place and loses what spreads past the image's edge,
 * so room worked out from the same box has to be added first. Pixels stay premultiplied
 * throughout.
 */
#include "runtime/raster/FilterSupport.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime::filter {
namespace {

constexpr int kMaxPasses = 3;

// Removes floating-point residue: 4 pixels along 90 degrees give a dx near 2e-16, which rounding
// up in `around` would turn into a whole extra pixel of margin.
double snapped(double v) {
    return std::abs(v - std::round(v)) < 1e-9 ? std::round(v) : v;
}

/// One pass of a box of 2 radius + 1 taps along a line of pixels, taps beyond its ends being transparent.
void boxLine(std::uint32_t* first, int count, std::ptrdiff_t stride, int radius, std::vector<std::uint32_t>& line) {
    // The output overwrites the pixels, so the window reads from this copy; the caller's buffer is
    // reused from line to line.
    line.resize(count);
    for (int i = 0; i < count; ++i) {
        line[i] = first[i * stride];
    }
    const int taps = 2 * radius + 1;
    int sum[4] = {};
    const auto add = [&sum](std::uint32_t p, int sign) {
        for (int c = 0; c < 4; ++c) {
            sum[c] += sign * static_cast<int>((p >> (8 * c)) & 0xFF);
        }
    };
    // Primes the window with all but the last tap of pixel 0, which the main loop adds. With
    // radius 1, alphas 0, 255, 0 keep a sum of 255 at each pixel and come out as 85, 85, 85.
    for (int i = 0; i < std::min(radius, count); ++i) {
        add(line[i], 1);
    }
    for (int i = 0; i < count; ++i) {
        if (i + radius < count) {
            add(line[i + radius], 1);
        }
        std::uint32_t p = 0;
        for (int c = 0; c < 4; ++c) {
            // Adding half the taps rounds to nearest. The sum is at most 255 times the taps, so no
            // channel spills into the next.
            p |= static_cast<std::uint32_t>((sum[c] + taps / 2) / taps) << (8 * c);
        }
        first[i * stride] = p;
        if (i - radius >= 0) {
            add(line[i - radius], -1);
        }
    }
}

} // namespace

BoxBlur boxBlur(double blurX, double blurY, int quality, double scale) {
    // Half the scaled blur, as the box extends this far to both sides: a blur of 4 at scale 1.5
    // gives radius 3, seven taps. Negative blurs give 0.
    const auto radius = [scale](double b) { return static_cast<int>(std::lround(std::max(0.0, b * scale) / 2)); };
    return {radius(blurX), radius(blurY), std::clamp(quality, 1, kMaxPasses)};
}

void blur(Image& image, const BoxBlur& box) {
    std::vector<std::uint32_t> line;
    for (int pass = 0; pass < box.passes; ++pass) {
        if (box.radiusX > 0) {
            for (int y = 0; y < image.height(); ++y) {
                boxLine(image.row(y), image.width(), 1, box.radiusX, line);
            }
        }
        if (box.radiusY > 0) {
            for (int x = 0; x < image.width(); ++x) {
                // A column is a line whose pixels lie one image width apart.
                boxLine(image.data() + x, image.height(), image.width(), box.radiusY, line);
            }
        }
    }
}

Image padded(const Image& source, const Margins& room) {
    Image out(source.width() + room.left + room.right, source.height() + room.top + room.bottom);
    for (int y = 0; y < source.height(); ++y) {
        std::copy_n(source.row(y), source.width(), out.row(y + room.top) + room.left);
    }
    return out;
}

// Undoes `padded` when given the same room. Trimming more than there is gives an empty image and
// copies nothing.
Image cropped(const Image& image, const Margins& room) {
    Image out(image.width() - room.left - room.right, image.height() - room.top - room.bottom);
    for (int y = 0; y < out.height(); ++y) {
        std::copy_n(image.row(y + room.top) + room.left, out.width(), out.row(y));
    }
    return out;
}

Image alphaPlane(const Image& image, double dx, double dy, bool inverted) {
    Image plane(image.width(), image.height());
    std::transform(image.data(), image.data() + image.width() * image.height(), plane.data(),
                   [](std::uint32_t p) { return p & 0xFF000000u; });
    if (dx != 0 || dy != 0) {
        Image moved(image.width(), image.height());
        composite(moved, plane, Matrix::translation(dx, dy));
        plane = std::move(moved);
    }
    // Inverted after the move, so that the strip the move left transparent becomes opaque.
    if (inverted) {
        for (std::uint32_t& p : std::span(plane.data(), plane.width() * plane.height())) {
            p = (255 - pixel::alpha(p)) << 24;
        }
    }
    return plane;
}

Image colored(const Image& plane, double strength, std::uint32_t rgb, double alpha) {
    Image layer(plane.width(), plane.height());
    for (int i = 0; i < plane.width() * plane.height(); ++i) {
        // Clamped before `alpha` applies, so strength never makes the layer more opaque than
        // `alpha`: 100 at strength 4 and alpha 0.5 gives 255, then 127.5.
        const double a = std::min(255.0, pixel::alpha(plane.data()[i]) * strength) * alpha;
        layer.data()[i] = pixel::fromRgb(rgb, a / 255);
    }
    return layer;
}

// Both images must have the same size, since one index serves both.
void maskBy(Image& layer, const Image& mask, bool complement) {
    for (int i = 0; i < layer.width() * layer.height(); ++i) {
        const std::uint32_t a = pixel::alpha(mask.data()[i]);
        layer.data()[i] = pixel::scaled(layer.data()[i], complement ? 255 - a : a);
    }
}

Margins reach(const BoxBlur& box, double dx, double dy) {
    const auto side = [](double v) { return std::max(0, static_cast<int>(std::ceil(v))); };
    // A move takes room from one side and gives it to the other: margin 4 with dx 6 needs 0 on the
    // left and 10 on the right.
    return {side(box.marginX() - dx), side(box.marginY() - dy), side(box.marginX() + dx), side(box.marginY() + dy)};
}

Offset along(double degrees, double distance) {
    const double r = degrees * std::numbers::pi / 180;
    return {snapped(std::cos(r) * distance), snapped(std::sin(r) * distance)};
}

Margins around(const BoxBlur& box, Offset d) {
    const int x = box.marginX() + static_cast<int>(std::ceil(std::abs(d.dx)));
    const int y = box.marginY() + static_cast<int>(std::ceil(std::abs(d.dy)));
    return {x, y, x, y};
}

} // namespace runtime::filter
