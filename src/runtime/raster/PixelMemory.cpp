#include "runtime/raster/PixelMemory.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace runtime {
namespace {

/// Blocks of this size and above are mapped on their own. Far below a drawing of any size on screen, far above the
/// small nodes that parsing makes by the thousand.
constexpr int MAPPED_FROM = 256 << 10;
/// One heap for every thread: the warming thread's rasterising otherwise grows a heap of its own, whose holes are
/// resident beside the main one's (10 MiB more at the peak of the first two days), and frames showed no contention.
constexpr int ARENAS = 1;
/// A huge page, as most systems have them. A smaller block cannot hold one, and is left to the allocator.
constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
constexpr std::size_t PAGE = std::size_t{4} << 10;

std::size_t pagesOf(std::size_t bytes) {
    return (bytes + PAGE - 1) / PAGE * PAGE;
}

/// Mapped at a huge page's boundary, so that every whole huge page of it may be one. The tail past the last whole
/// one stays in small pages: a block takes no more memory than it needs.
void* mapAligned(std::size_t bytes) {
    const std::size_t length = pagesOf(bytes);
    void* mapped = mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    if (const std::uintptr_t end = start + length + HUGE_PAGE; end > aligned + length) {
        munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    }
    void* block = reinterpret_cast<void*>(aligned);
    // Only a hint: without huge pages the block is an ordinary one.
    madvise(block, length, MADV_HUGEPAGE);
    return block;
}

} // namespace

void returnFreedPixelsToTheSystem() {
    // Setting the threshold also fixes it, so that it no longer grows with what is freed.
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
    // Only threads that allocate for the first time after this share it, so it comes before the runtime starts any.
    mallopt(M_ARENA_MAX, ARENAS);
}

void* allocatePixels(std::size_t bytes) {
    if (bytes >= HUGE_PAGE) {
        return mapAligned(bytes);
    }
    // Zeroed; fresh from the system, as a large block is, it is not written.
    // The allocator's own blocks: an image's vector owns it through `PixelAllocator`.
    void* block = std::calloc(bytes > 0 ? bytes : 1, 1); // NOLINT(cppcoreguidelines-owning-memory)
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void freePixels(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (bytes >= HUGE_PAGE) {
        munmap(block, pagesOf(bytes));
    } else {
        std::free(block); // NOLINT(cppcoreguidelines-owning-memory)
    }
}

} // namespace runtime
