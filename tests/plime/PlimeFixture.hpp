#pragma once

#include <gtest/gtest.h>

#include "plime/Singletons.hpp"

namespace plime {

/// Every test starts with no shared object of the framework, as a new run of the game would.
struct PlimeTest : ::testing::Test {
    void TearDown() override { Singletons::tearDown(); }
};

} // namespace plime
