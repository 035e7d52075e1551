#pragma once

#include <cstdint>

namespace runtime {

/// An 8-bit coverage mask, rows `stride` bytes apart.
struct CoverageView {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint8_t* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
};

/// Writes into `out` the ink of `in` grown by a disc of `radius` pixels: what a stroke of that half-width with round
/// joins adds around its outlines, in a few passes of maxima rather than the stroking of every curve. The disc's rim
/// is smoothed, so that a radius between whole pixels grows the ink by its fraction. Both masks are the same size.
void dilate(const CoverageView& in, const CoverageView& out, double radius);

} // namespace runtime
