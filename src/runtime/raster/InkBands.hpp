#pragma once

#include <vector>

#include "runtime/raster/Image.hpp"

namespace runtime {

/// Which columns of each band of rows of a bitmap hold ink, so that the empty corners of a turned drawing are skipped
/// whole rather than sampled pixel by pixel. Worked out once, when the bitmap is made.
class InkBands final {
public:
    static constexpr int ROWS = 8;

    /// Columns [left, right); empty when left >= right.
    struct Span {
        int left = 0;
        int right = 0;
    };

    InkBands() = default;
    explicit InkBands(const Image& image);

    int count() const { return static_cast<int>(m_spans.size()); }
    /// The columns with ink in rows [band × ROWS, band × ROWS + ROWS]: one row past the band, so that both rows of a
    /// bilinear sample whose upper row is in the band are covered.
    const Span& of(int band) const { return m_spans[static_cast<std::size_t>(band)]; }
    /// Every pixel is opaque.
    bool opaque() const { return m_opaque; }

private:
    std::vector<Span> m_spans;
    bool m_opaque = false;
};

} // namespace runtime
