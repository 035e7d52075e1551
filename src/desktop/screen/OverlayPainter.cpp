/*
 * Draws each shape as a bounding box and a test for points inside it, while fill() does the
 * clipping, blending and recording for them all. Pixels change in place in the caller's buffer,
 * which must outlive the painter's use. A pixel is either in or out, so edges are not smoothed.
 */
#include "desktop/screen/OverlayPainter.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Mixes each channel by alpha, adding 127 to round to the nearest value: 200 over 100 at alpha 128
// is (25600 + 12700 + 127) / 255 = 150. The result is opaque, and the alpha of `under` is ignored.
std::uint32_t blend(std::uint32_t under, std::uint32_t over) {
    const std::uint32_t alpha = over >> 24;
    std::uint32_t result = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t a = (under >> shift) & 0xFF;
        const std::uint32_t b = (over >> shift) & 0xFF;
        result |= ((b * alpha + a * (255 - alpha) + 127) / 255) << shift;
    }
    return result;
}

// The cross product of a-to-b and a-to-p. Its sign tells on which side of the line the point lies,
// and zero means on it.
double edge(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

} // namespace

OverlayPainter::OverlayPainter(std::uint32_t* pixels, int stride, platform::PixelRect clip)
    : m_pixels(pixels), m_stride(stride), m_clip(clip) {}

template <typename Inside>
void OverlayPainter::fill(double left, double top, double right, double bottom, std::uint32_t argb, Inside inside) {
    // Rounded outwards so that partly covered pixels get tested too; x1 and y1 are exclusive.
    const int x0 = std::max(m_clip.x, static_cast<int>(std::floor(left)));
    const int y0 = std::max(m_clip.y, static_cast<int>(std::floor(top)));
    const int x1 = std::min(m_clip.x + m_clip.width, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(m_clip.y + m_clip.height, static_cast<int>(std::ceil(bottom)));
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride;
        for (int x = x0; x < x1; ++x) {
            // Sampled at pixel centres.
            if (inside(x + 0.5, y + 0.5)) {
                row[x] = blend(row[x], argb);
            }
        }
    }
    // Records the whole box, including pixels the test refused, so the area put back later may be
    // larger than the shape.
    m_touched.push_back({x0, y0, x1 - x0, y1 - y0});
}

void OverlayPainter::disc(double centreX, double centreY, double radius, std::uint32_t argb) {
    fill(centreX - radius, centreY - radius, centreX + radius, centreY + radius, argb,
         [&](double x, double y) { return std::hypot(x - centreX, y - centreY) <= radius; });
}

void OverlayPainter::triangle(double x0, double y0, double x1, double y1, double x2, double y2, std::uint32_t argb) {
    // The corners may come in either order: a negative turn flips all three signs, so inside is
    // always zero or more.
    const double turn = edge(x0, y0, x1, y1, x2, y2) < 0 ? -1 : 1;
    fill(std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}), std::max({y0, y1, y2}), argb,
         [&](double x, double y) {
             return turn * edge(x0, y0, x1, y1, x, y) >= 0 && turn * edge(x1, y1, x2, y2, x, y) >= 0 &&
                    turn * edge(x2, y2, x0, y0, x, y) >= 0;
         });
}

void OverlayPainter::rectangle(double x, double y, double width, double height, std::uint32_t argb) {
    fill(x, y, x + width, y + height, argb, [](double, double) { return true; });
}

} // namespace desktop
