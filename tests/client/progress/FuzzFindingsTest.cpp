#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzSave.hpp"
#include "plime/PlimeFixture.hpp"

namespace client {
namespace {

using FuzzFindingsTest = plime::PlimeTest;

// Every save text that once broke the reader: each must now be refused or read, without a crash or a throw.
TEST_F(FuzzFindingsTest, EveryKeptSaveIsRefusedOrReadCleanly) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_FIXTURES_DIR "/save")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(fuzz::readFuzzSave(text));
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace client
