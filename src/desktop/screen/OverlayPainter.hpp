#pragma once

#include <cstdint>
#include <vector>

#include "platform/Screen.hpp"

namespace desktop {

/// Draws the desktop's own marks (marked fingers, the tilt hint) over the game's picture, in window pixels, and
/// remembers where, so that the picture can be put back there on the next frame.
class OverlayPainter final {
public:
    /// `pixels` are 0xAARRGGBB rows of `stride` pixels; nothing is drawn outside `clip`.
    OverlayPainter(std::uint32_t* pixels, int stride, platform::PixelRect clip);

    /// `argb` is not premultiplied; its alpha blends it over what is there.
    void disc(double centreX, double centreY, double radius, std::uint32_t argb);
    void triangle(double x0, double y0, double x1, double y1, double x2, double y2, std::uint32_t argb);
    void rectangle(double x, double y, double width, double height, std::uint32_t argb);

    /// Where something was drawn, clipped.
    const std::vector<platform::PixelRect>& touched() const { return m_touched; }

private:
    template <typename Inside>
    void fill(double left, double top, double right, double bottom, std::uint32_t argb, Inside inside);

    std::uint32_t* m_pixels;
    int m_stride;
    platform::PixelRect m_clip;
    std::vector<platform::PixelRect> m_touched;
};

} // namespace desktop
