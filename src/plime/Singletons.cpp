#include "plime/Singletons.hpp"

#include <vector>

namespace plime {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void Singletons::onTearDown(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void Singletons::tearDown() {
    // Resetting one may register another; take them in turns until none is left.
    while (!resets().empty()) {
        auto reset = std::move(resets().back());
        resets().pop_back();
        reset();
    }
}

} // namespace plime
