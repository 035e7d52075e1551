#pragma once

#include <cstdint>
#include <memory>

#include "runtime/events/Object.hpp"
#include "runtime/geom/Geometry.hpp"
#include "runtime/raster/Image.hpp"

namespace runtime {

class DisplayObject;

/// Pixels that code can read and write, such as a snapshot of what is on screen. Straight 0xAARRGGBB in and out;
/// kept premultiplied.
class BitmapData final : public Object {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0xFFFFFFFF);
    explicit BitmapData(Image image);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    Rect rect() const { return {0, 0, double(width()), double(height())}; }
    bool transparent() const { return m_transparent; }

    /// 0xRRGGBB, or 0 outside.
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    /// 0xAARRGGBB, straight, or 0 outside.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rect& area, std::uint32_t argb);

    /// Paints an object and its children over these pixels, placed by `matrix` (the object's coordinates to the
    /// pixels'). Needs the current runtime's painter.
    void draw(const DisplayObject& source, const Matrix& matrix = {});

    const Image& image() const { return m_image; }
    std::uint64_t version() const { return m_version; }

private:
    Image m_image;
    bool m_transparent = true;
    std::uint64_t m_version = 0;
};

} // namespace runtime
