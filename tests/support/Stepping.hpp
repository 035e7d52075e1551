#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/Runtime.hpp"
#include "support/HeadlessPlatform.hpp"

namespace headless {

/// A runtime on the headless platform whose uncaught errors fail the test, and ways to let virtual time pass.
class Stepping {
public:
    Stepping() : Stepping(HeadlessPlatform::shippedAssets()) {}
    /// Assets from these folders, the first that has a file giving it.
    explicit Stepping(std::vector<std::string> assetFolders) : platform(std::move(assetFolders)) {
        runtime.setErrorHandler([](std::string_view line) { ADD_FAILURE() << line; });
    }

    /// Runs the loop until `ms` of virtual time have passed.
    void runFor(platform::Milliseconds ms) {
        const platform::Milliseconds until = platform.clock().now() + ms;
        // Something due then, so that the loop wakes at that time even with nothing else to do.
        platform.input().at(until, platform::Completion([] {}));
        while (platform.clock().now() < until && runtime.step()) {
        }
    }
    /// Runs the loop until `done` holds, for at most `limit` ms of virtual time; false when it never did.
    bool runUntil(const std::function<bool()>& done, platform::Milliseconds limit = 10000) {
        const platform::Milliseconds until = platform.clock().now() + limit;
        while (!done() && platform.clock().now() < until) {
            if (!runtime.step()) {
                return done();
            }
        }
        return done();
    }

    HeadlessPlatform platform;
    runtime::Runtime runtime{platform};
};

} // namespace headless
