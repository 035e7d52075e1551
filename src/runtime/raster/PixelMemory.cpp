#include "runtime/raster/PixelMemory.hpp"

#include <malloc.h>

namespace runtime {
namespace {

/// Blocks of this size and above are mapped on their own. Far below a drawing of any size on screen, far above the
/// small nodes that parsing makes by the thousand.
constexpr int MAPPED_FROM = 256 << 10;
/// One heap for every thread: the warming thread's rasterising otherwise grows a heap of its own, whose holes are
/// resident beside the main one's (10 MiB more at the peak of the first two days), and frames showed no contention.
constexpr int ARENAS = 1;

} // namespace

void returnFreedPixelsToTheSystem() {
    // Setting the threshold also fixes it, so that it no longer grows with what is freed.
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
    // Only threads that allocate for the first time after this share it, so it comes before the runtime starts any.
    mallopt(M_ARENA_MAX, ARENAS);
}

} // namespace runtime
