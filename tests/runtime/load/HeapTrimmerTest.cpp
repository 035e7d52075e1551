/*
 * Checks that asks for a trim of the heap are merged while they wait, and that a trim hands freed
 * pages back to the system. The first test passes a callback that blocks in place of the trim, so
 * it decides how long one runs; the second uses the default trim and compares resident memory.
 */
#include "runtime/load/HeapTrimmer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <latch>
#include <memory>
#include <semaphore>
#include <string>
#include <utility>
#include <vector>

namespace runtime {
namespace {

// Takes the number that follows the VmRSS label, which Linux gives in kB, or 0 where the file or
// the label is missing.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

TEST(HeapTrimmer, AsksThatWaitMakeOneTrimAndAnAskDuringATrimMakesAnother) {
    std::binary_semaphore release{0};
    std::latch started{1};
    bool first = true;
    HeapTrimmer trimmer([&] {
        if (std::exchange(first, false)) {
            started.count_down();
            release.acquire();
        }
    });
    trimmer.waitIdle();
    EXPECT_EQ(trimmer.trims(), 0u) << "nothing runs before it is asked";

    trimmer.request();
    // Without this wait the asks below could come before the first trim has begun and merge with
    // it, giving 1 trim and not 2.
    started.wait();
    // Blocks freed now may lie where the running trim has already been.
    trimmer.request();
    trimmer.request();
    trimmer.request();
    release.release();
    trimmer.waitIdle();
    EXPECT_EQ(trimmer.trims(), 2u);
}

TEST(HeapTrimmer, GivesBackThePagesOfHolesLeftBelowALiveBlock) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator holds freed blocks in quarantine, out of the heap's reach";
#endif
    // Small blocks, below the size the allocator maps on their own; the last stays, so the heap cannot just shrink.
    constexpr std::size_t BLOCK = 4096;
    // 64 MiB in blocks of 4 KiB makes 16384 of them.
    constexpr std::size_t COUNT = (64u << 20) / BLOCK;
    std::vector<std::unique_ptr<char[]>> blocks(COUNT);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(BLOCK);
        block[0] = 1;
        block[BLOCK - 1] = 1;
    }
    const auto kept = std::move(blocks.back());
    blocks.clear();
    blocks.shrink_to_fit();
    const long before = residentKiB();

    HeapTrimmer trimmer;
    trimmer.request();
    trimmer.waitIdle();
    EXPECT_LT(residentKiB(), before - (32 << 10)) << "most of the 64 MiB freed is no longer resident";
    EXPECT_EQ(kept[0], 1);
}

} // namespace
} // namespace runtime
