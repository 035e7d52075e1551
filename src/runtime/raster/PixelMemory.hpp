#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace runtime {

/// Makes the allocator hand large blocks, such as rasterised drawings and pictures, straight back to the system when
/// they are freed. By default it raises that threshold past the size of the first large block freed, after which a
/// screen's worth of freed rasters stays resident as holes in the heap, and each game played adds to them.
/// Also makes all threads share one heap. Idempotent; the runtime calls it as it starts.
void returnFreedPixelsToTheSystem();

/// Zeroed memory for pixels. A block of a few screen rows or more is mapped on its own, on huge pages where the
/// system gives them: a new drawing's pages are then faulted in a few at a time rather than by the thousand, which
/// took longer than rasterising a full-screen dimmer. Throws `std::bad_alloc` when there is none.
void* allocatePixels(std::size_t bytes);
/// Frees what `allocatePixels` gave, of the same size.
void freePixels(void* block, std::size_t bytes) noexcept;

/// Holds pixels in `allocatePixels`' memory. As that comes zeroed, elements made without a value are left as they
/// are: a new image is transparent without being written.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    explicit PixelAllocator(const PixelAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        if (count > std::size_t(-1) / sizeof(T)) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(allocatePixels(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { freePixels(block, count * sizeof(T)); }

    template <class U>
    void construct(U* /*at*/) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    bool operator==(const PixelAllocator& /*other*/) const { return true; }
};

} // namespace runtime
