#include <gtest/gtest.h>

#include "fuzz/FuzzLibrary.hpp"
#include "fuzz/KeptInputs.hpp"

namespace runtime::library {
namespace {

// Every input kept from the loader's fuzzing: each must load or fail with a LoadError, and nothing else.
TEST(FuzzFindingsTest, EveryKeptLibraryLoadsOrFailsCleanly) {
    const auto inputs = fuzz::keptInputs("clips");
    EXPECT_FALSE(inputs.empty());
    for (const auto& [name, input] : inputs) {
        EXPECT_NO_THROW(fuzz::loadFuzzLibrary(input)) << name;
    }
}

} // namespace
} // namespace runtime::library
