#pragma once

#include <cstdint>
#include <vector>

#include "runtime/raster/Image.hpp"

namespace runtime {

/// Which columns of each band of rows of a bitmap hold ink, so that the empty corners of a turned drawing are skipped
/// whole rather than sampled pixel by pixel, and which are opaque, so that what a bitmap hides is not painted and what
/// it covers is copied. Worked out once, when the bitmap is made.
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
    /// The columns opaque in every row of [band × ROWS, band × ROWS + ROWS), within the bitmap.
    const Span& opaqueIn(int band) const { return m_opaque[static_cast<std::size_t>(band)]; }
    /// The columns opaque in every row of [top, bottom); none when those rows are not all in the bitmap.
    Span opaqueAcross(int top, int bottom) const;
    /// Every pixel is opaque.
    bool opaque() const { return m_allOpaque; }
    /// The opaque columns of every band are all of one colour, `flatColor`, as in a dimmer: a fade of them need not
    /// read them.
    bool flat() const { return m_flat; }
    std::uint32_t flatColor() const { return m_flatColor; }

private:
    void findFlatColor(const Image& image);

    std::vector<Span> m_spans;
    std::vector<Span> m_opaque;
    int m_rows = 0;
    bool m_allOpaque = false;
    bool m_flat = false;
    std::uint32_t m_flatColor = 0;
};

} // namespace runtime
