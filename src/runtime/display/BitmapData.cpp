/*
 * Turns the straight colours that callers use into the premultiplied pixels the image holds and
 * back, and edits those pixels. Each edit raises the version, which tells a Bitmap that its kept
 * picture is old.
 */
#include "runtime/display/BitmapData.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.hpp"
#include "runtime/paint/Painter.hpp"
#include "runtime/raster/Compositor.hpp"

namespace runtime {

namespace {

// Adding 127 before the division rounds to nearest: 0x80FF0000 has alpha 128, so red becomes (255
// * 128 + 127) / 255 = 128 and the pixel 0x80800000.
std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    const auto channel = [a](std::uint32_t value) { return (value * a + 127) / 255; };
    return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) | channel(argb & 0xFF);
}

// Alpha 0 has no colour left to recover and would divide by zero. Low alphas lose precision: at
// alpha 1 a channel of 200 is stored as 1 and reads back as 255.
std::uint32_t straight(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    if (a == 0) {
        return 0;
    }
    const auto channel = [a](std::uint32_t value) { return std::min<std::uint32_t>(255, (value * 255 + a / 2) / a); };
    return (a << 24) | (channel((pixel >> 16) & 0xFF) << 16) | (channel((pixel >> 8) & 0xFF) << 8) |
           channel(pixel & 0xFF);
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : m_image(width, height), m_transparent(transparent) {
    m_image.fill(premultiplied(transparent ? fill : fill | 0xFF000000));
}

BitmapData::BitmapData(Image image) : m_image(std::move(image)) {}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    return straight(m_image.pixel(x, y));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    m_image.setPixel(x, y, premultiplied(m_transparent ? argb : argb | 0xFF000000));
    ++m_version;
}

void BitmapData::fillRect(const Rect& area, std::uint32_t argb) {
    const Rect inside = area.intersected(rect());
    const std::uint32_t pixel = premultiplied(m_transparent ? argb : argb | 0xFF000000);
    for (int y = static_cast<int>(inside.y); y < static_cast<int>(std::ceil(inside.bottom())); ++y) {
        std::fill_n(m_image.row(y) + static_cast<int>(inside.x), static_cast<int>(std::ceil(inside.width)), pixel);
    }
    ++m_version;
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    // Rendered into a picture of its own first, so a source that shows this same bitmap is read
    // before its pixels change.
    const Image picture = Runtime::current().painter().render(source, matrix, width(), height());
    composite(m_image, picture, Matrix{});
    ++m_version;
}

} // namespace runtime
