#include "runtime/raster/PixelMemory.hpp"

#include <malloc.h>

namespace runtime {
namespace {

/// Blocks of this size and above are mapped on their own. Far below a drawing of any size on screen, far above the
/// small nodes that parsing makes by the thousand.
constexpr int MAPPED_FROM = 256 << 10;

} // namespace

void returnFreedPixelsToTheSystem() {
    // Setting the threshold also fixes it, so that it no longer grows with what is freed.
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
}

} // namespace runtime
