/*
 * Holds a bitmap in one contiguous block that it owns, so copying an image copies its pixels.
 * `pixel` and `setPixel` check their coordinates, while `row` and `data` hand out raw pointers for
 * fast loops that must keep within the bounds themselves.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/raster/PixelMemory.hpp"

namespace runtime {

/// Premultiplied 0xAARRGGBB pixels, rows top to bottom with no padding: the layout of a Cairo ARGB32 surface.
class Image {
public:
    Image() = default;
    /// Transparent.
    Image(int width, int height)
        : m_width(width > 0 ? width : 0),
          m_height(height > 0 ? height : 0),
          m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    // True as soon as either side is 0, since no pixels are then held.
    bool empty() const { return m_pixels.empty(); }
    /// In bytes, as Cairo counts it.
    int stride() const { return m_width * 4; }

    std::uint32_t* data() { return m_pixels.data(); }
    const std::uint32_t* data() const { return m_pixels.data(); }
    // Widened before multiplying, so that large images do not overflow int.
    std::uint32_t* row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const std::uint32_t* row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }

    /// 0 outside the image.
    std::uint32_t pixel(int x, int y) const { return x < 0 || y < 0 || x >= m_width || y >= m_height ? 0 : row(y)[x]; }
    void setPixel(int x, int y, std::uint32_t argb) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
            row(y)[x] = argb;
        }
    }
    void fill(std::uint32_t argb) { m_pixels.assign(m_pixels.size(), argb); }

    std::size_t bytes() const { return m_pixels.size() * sizeof(std::uint32_t); }

private:
    // Never negative. A moved-from image keeps these sizes though its pixels are gone, so assign
    // to it before using it again.
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t, PixelAllocator<std::uint32_t>> m_pixels;
};

} // namespace runtime
