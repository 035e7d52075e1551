/*
 * Scans the rows of an image for their inked and opaque columns and folds them into bands of ROWS
 * rows, so that later queries read spans instead of pixels. The constructor gathers two spans per
 * row, unites the ink spans and intersects the opaque ones, then looks for a single colour in the
 * opaque areas, which needs the finished bands. An ink span may therefore cover blank columns,
 * while an opaque span may miss opaque columns but holds none that is not.
 */
#include "runtime/raster/InkBands.hpp"

#include <algorithm>
#include <limits>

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

/// The longest run of opaque pixels: a backdrop's soft edges leave its middle opaque.
InkBands::Span opaqueOf(const std::uint32_t* row, int width) {
    InkBands::Span best;
    for (int x = 0; x < width;) {
        while (x < width && pixel::alpha(row[x]) != 255) {
            ++x;
        }
        const int start = x;
        while (x < width && pixel::alpha(row[x]) == 255) {
            ++x;
        }
        // A tie keeps the leftmost run. With columns 0 to 1 and 5 to 9 opaque, the result is {5,
        // 10} and the first run is dropped.
        if (x - start > best.right - best.left) {
            best = {start, x};
        }
    }
    return best;
}

bool isEmpty(const InkBands::Span& s) {
    return s.left >= s.right;
}

// Empty spans still carry coordinates, {0, 0} by default and {width, width} from a blank row, so
// they are skipped: {40, 60} with {0, 0} would otherwise become {0, 60}.
InkBands::Span unite(const InkBands::Span& a, const InkBands::Span& b) {
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    return {std::min(a.left, b.left), std::max(a.right, b.right)};
}

InkBands::Span intersect(const InkBands::Span& a, const InkBands::Span& b) {
    const InkBands::Span s{std::max(a.left, b.left), std::min(a.right, b.right)};
    return isEmpty(s) ? InkBands::Span{} : s;
}

} // namespace

InkBands::InkBands(const Image& image) {
    const int height = image.height();
    const int width = image.width();
    m_rows = height;
    std::vector<Span> inked;
    std::vector<Span> opaque;
    inked.reserve(static_cast<std::size_t>(height));
    opaque.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        inked.push_back(inkOf(image.row(y), width));
        opaque.push_back(opaqueOf(image.row(y), width));
    }
    // `all_of` is true over no rows, so an empty image is ruled out first.
    m_allOpaque = !image.empty() && std::all_of(opaque.begin(), opaque.end(),
                                                [width](const Span& s) { return s.left == 0 && s.right == width; });
    for (int top = 0; top < height; top += ROWS) {
        Span band;
        // This loop takes in row top + ROWS and the opaque one below stops before it. In 20 rows,
        // band 0 unites ink of rows 0 to 8 but intersects rows 0 to 7.
        for (int y = top; y <= std::min(top + ROWS, height - 1); ++y) {
            band = unite(band, inked[static_cast<std::size_t>(y)]);
        }
        m_spans.push_back(band);
        Span solid{0, width};
        for (int y = top; y < std::min(top + ROWS, height); ++y) {
            solid = intersect(solid, opaque[static_cast<std::size_t>(y)]);
        }
        m_opaque.push_back(solid);
    }
    findFlatColor(image);
}

void InkBands::findFlatColor(const Image& image) {
    bool found = false;
    for (int band = 0; band < count(); ++band) {
        const Span& solid = m_opaque[static_cast<std::size_t>(band)];
        for (int y = band * ROWS; y < std::min((band + 1) * ROWS, m_rows) && solid.left < solid.right; ++y) {
            const std::uint32_t* row = image.row(y);
            if (!found) {
                m_flatColor = row[solid.left];
                found = true;
            }
            // Most drawings differ within a few pixels, so this rarely reads far.
            if (std::any_of(row + solid.left, row + solid.right,
                            [this](std::uint32_t p) { return p != m_flatColor; })) {
                // A mismatch in any band ends the search with `m_flat` still false; it also stays
                // false when no band has opaque columns.
                m_flatColor = 0;
                return;
            }
        }
    }
    m_flat = found;
}

InkBands::Span InkBands::opaqueAcross(int top, int bottom) const {
    if (top < 0 || top >= bottom || bottom > m_rows) {
        return {};
    }
    // The open right edge is neutral for the intersection, and the check above ensures that at
    // least one band narrows it.
    Span solid{0, std::numeric_limits<int>::max()};
    // Bands touched in part count whole: rows [6, 10) intersect bands 0 and 1, hence rows 0 to 15,
    // which can narrow the answer but not widen it.
    for (int band = top / ROWS; band <= (bottom - 1) / ROWS; ++band) {
        solid = intersect(solid, opaqueIn(band));
    }
    return solid;
}

} // namespace runtime
