#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/text/Dilation.hpp"

namespace runtime {
namespace {

struct Mask {
    int width;
    int height;
    int stride = width + 3; // rows padded, as a surface's may be
    std::vector<std::uint8_t> bytes =
        std::vector<std::uint8_t>(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);

    CoverageView view() { return {bytes.data(), width, height, stride}; }
    std::uint8_t& at(int x, int y) {
        return bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(stride)) + static_cast<std::size_t>(x)];
    }
};

TEST(Dilation, ADotGrowsIntoADiscWithASmoothRim) {
    Mask in{41, 9};
    Mask out{41, 9};
    in.at(20, 4) = 255;
    dilate(in.view(), out.view(), 2);
    struct Case {
        int dx, dy;
        int least, most;
    };
    for (const Case& c : {Case{0, 0, 255, 255}, Case{1, 1, 255, 255}, Case{2, 0, 120, 135}, Case{-2, 0, 120, 135},
                          Case{0, -2, 120, 135}, Case{2, 1, 55, 80}, Case{2, 2, 0, 0}, Case{3, 0, 0, 0}}) {
        const int got = out.at(20 + c.dx, 4 + c.dy);
        EXPECT_TRUE(got >= c.least && got <= c.most) << c.dx << "," << c.dy << ": " << got;
    }
    EXPECT_EQ(out.at(40, 4), 0);

    // At the corner, nothing is read or written outside the mask.
    Mask corner{3, 3};
    Mask grown{3, 3};
    corner.at(0, 0) = 200;
    dilate(corner.view(), grown.view(), 1);
    EXPECT_EQ(grown.at(0, 0), 200);
    EXPECT_NEAR(grown.at(1, 0), 100, 2) << "a pixel whose middle lies on the rim is half covered";
    EXPECT_EQ(grown.at(2, 2), 0);
    EXPECT_EQ(grown.bytes[3], 0) << "the padding is left alone";
}

TEST(Dilation, WideRowsGrowAsEachPixelDoesAlone) {
    // Rows long enough for the wide passes, with a tail, against a pixel-by-pixel reading of the same disc: a thin
    // outline, and one as wide as a title's, taller than the mask and with many runs of whole pixels.
    for (const double radius : {2.6, 8.4}) {
        SCOPED_TRACE(radius);
        Mask in{77, 12};
        Mask out{77, 12};
        std::mt19937 random(7);
        for (auto& byte : in.bytes) {
            byte = random() % 5 == 0 ? static_cast<std::uint8_t>(random() % 256) : 0;
        }
        dilate(in.view(), out.view(), radius);
        const int reach = static_cast<int>(std::ceil(radius + 0.5));
        int wrong = 0;
        for (int y = 0; y < in.height; ++y) {
            for (int x = 0; x < in.width; ++x) {
                int best = 0;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int sx = x + dx;
                        const int sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= in.width || sy >= in.height) {
                            continue;
                        }
                        const double cover = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                        best = std::max(best, static_cast<int>(std::lround(in.at(sx, sy) * cover)));
                    }
                }
                wrong += std::abs(out.at(x, y) - best) > 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace runtime
