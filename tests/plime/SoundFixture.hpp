#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plime/Singletons.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/load/Loader.hpp"
#include "support/HeadlessPlatform.hpp"

namespace plime {

/// A run with a small sound library loaded: SHORT (300 ms), LOOP (1 s) and LONG (3 s).
class SoundFixture : public ::testing::Test {
protected:
    static std::vector<std::string> folders() {
        auto all = headless::HeadlessPlatform::shippedAssets();
        // From the build, not __FILE__: a compiler cache may make that path relative to another folder.
        all.emplace_back(PLIME_FIXTURES_DIR);
        return all;
    }

    void SetUp() override {
        runtime.setErrorHandler([](std::string_view line) { ADD_FAILURE() << line; });
        bool loaded = false;
        runtime.loader().load("sound/fixture", runtime::LoadKind::Library, *runtime.stageShared(),
                              [&loaded](const runtime::LoadResult& result) {
                                  ASSERT_TRUE(result.success) << result.error;
                                  loaded = true;
                              });
        while (!loaded && runtime.step()) {
        }
    }
    void TearDown() override { Singletons::tearDown(); }

    /// Lets `ms` of virtual time pass.
    void runFor(platform::Milliseconds ms) {
        const platform::Milliseconds until = platform.clock().now() + ms;
        platform.input().at(until, platform::Completion([] {}));
        while (platform.clock().now() < until && runtime.step()) {
        }
    }
    const std::deque<headless::SoundPlay>& plays() { return platform.audio().plays(); }

    headless::HeadlessPlatform platform{folders()};
    runtime::Runtime runtime{platform};
};

} // namespace plime
