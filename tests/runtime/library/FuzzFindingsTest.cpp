#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzLibrary.hpp"

namespace runtime::library {
namespace {

// Every input that once broke the loader: each must now load or fail with a LoadError, and nothing else.
TEST(FuzzFindingsTest, EveryKeptLibraryLoadsOrFailsCleanly) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_FIXTURES_DIR "/clips")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(fuzz::loadFuzzLibrary(input));
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace runtime::library
