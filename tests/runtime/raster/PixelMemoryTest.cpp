/*
 * Checks that a new image reads as zero even when its memory may just have held another's pixels,
 * and that an impossible allocation throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "runtime/raster/Image.hpp"

namespace runtime {
namespace {

bool transparent(const Image& image) {
    return std::all_of(image.data(), image.data() + image.width() * image.height(),
                       [](std::uint32_t pixel) { return pixel == 0; });
}

// Below the allocator's own mapping threshold, between it and a huge page, and over several huge pages with a tail.
TEST(PixelMemoryTest, NewImagesAreTransparentEvenWhereAnotherWasFreed) {
    for (const auto& [width, height] : {std::pair{7, 5}, std::pair{300, 400}, std::pair{3095, 1081}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The image is filled and then freed at the end of each round, so the next one may be
        // given the same dirty memory.
        for (int round = 0; round < 3; ++round) {
            Image image(width, height);
            ASSERT_EQ(image.bytes(), std::size_t(width) * height * 4);
            EXPECT_TRUE(transparent(image));
            image.fill(0xFF2EC4B6);
            // The last pixel differs from the rest, so the copy is checked at both ends.
            image.setPixel(width - 1, height - 1, 0x80402010);
            const Image copy = image;
            EXPECT_EQ(copy.pixel(0, 0), 0xFF2EC4B6U);
            EXPECT_EQ(copy.pixel(width - 1, height - 1), 0x80402010U);
        }
    }
}

TEST(PixelMemoryTest, AnImpossibleSizeThrowsRatherThanWrapping) {
    PixelAllocator<std::uint32_t> allocator;
    // Half the largest count, at four bytes each, is more than `size_t` can hold.
    EXPECT_THROW((void)allocator.allocate(std::size_t(-1) / 2), std::bad_alloc);
}

} // namespace
} // namespace runtime
