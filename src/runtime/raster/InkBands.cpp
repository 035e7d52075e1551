#include "runtime/raster/InkBands.hpp"

#include <algorithm>

#include "runtime/raster/Pixel.hpp"

namespace runtime {
namespace {

InkBands::Span inkOf(const std::uint32_t* row, int width) {
    int left = 0;
    while (left < width && row[left] == 0) {
        ++left;
    }
    int right = width;
    while (right > left && row[right - 1] == 0) {
        --right;
    }
    return {left, right};
}

InkBands::Span unite(const InkBands::Span& a, const InkBands::Span& b) {
    if (a.left >= a.right) {
        return b;
    }
    if (b.left >= b.right) {
        return a;
    }
    return {std::min(a.left, b.left), std::max(a.right, b.right)};
}

} // namespace

InkBands::InkBands(const Image& image) {
    const int height = image.height();
    const int width = image.width();
    std::vector<Span> rows;
    rows.reserve(static_cast<std::size_t>(height));
    m_opaque = !image.empty();
    for (int y = 0; y < height; ++y) {
        rows.push_back(inkOf(image.row(y), width));
        m_opaque = m_opaque && std::all_of(image.row(y), image.row(y) + width,
                                           [](std::uint32_t p) { return pixel::alpha(p) == 255; });
    }
    for (int top = 0; top < height; top += ROWS) {
        Span band;
        for (int y = top; y <= std::min(top + ROWS, height - 1); ++y) {
            band = unite(band, rows[static_cast<std::size_t>(y)]);
        }
        m_spans.push_back(band);
    }
}

} // namespace runtime
