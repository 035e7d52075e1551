#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Screen.hpp"
#include "runtime/raster/Image.hpp"

namespace runtime {

/// Pixels that someone else owns, in an Image's format, rows `stride` pixels apart: an image or a screen's canvas
/// composited into alike. Valid as long as what it views keeps its pixels.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// From one row to the next, in pixels.
    int stride = 0;

    PixelView() = default;
    PixelView(std::uint32_t* first, int columns, int rows, int rowStride)
        : pixels(first), width(columns), height(rows), stride(rowStride) {}
    // Implicit, so that whatever composites into an image composites into a view of it.
    PixelView(Image& image) : PixelView(image.data(), image.width(), image.height(), image.width()) {}
    explicit PixelView(const platform::Canvas& canvas)
        : PixelView(canvas.pixels, canvas.size.width, canvas.size.height, canvas.stride) {}

    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

} // namespace runtime
