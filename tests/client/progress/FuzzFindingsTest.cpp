#include <gtest/gtest.h>

#include "fuzz/FuzzSave.hpp"
#include "fuzz/KeptInputs.hpp"
#include "plime/PlimeFixture.hpp"

namespace client {
namespace {

using FuzzFindingsTest = plime::PlimeTest;

// Every save text kept from the reader's fuzzing: each must be refused or read, without a crash or a throw.
TEST_F(FuzzFindingsTest, EveryKeptSaveIsRefusedOrReadCleanly) {
    const auto inputs = fuzz::keptInputs("save");
    EXPECT_FALSE(inputs.empty());
    for (const auto& [name, text] : inputs) {
        EXPECT_NO_THROW(fuzz::readFuzzSave(text)) << name;
    }
}

} // namespace
} // namespace client
