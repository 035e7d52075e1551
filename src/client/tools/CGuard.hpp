#pragma once

#include <utility>

#include "runtime/events/Object.hpp"

namespace client {

/// A call that does nothing once `owner` is gone, and keeps it alive while it runs: for waits that cannot be
/// cancelled, such as frame-counted delays, whose owner may be disposed first.
template <class Call>
auto whileAlive(const runtime::Object& owner, Call call) {
    return [holder = runtime::Owner(owner), call = std::move(call)](auto&&... args) mutable {
        if (const auto hold = holder.lock()) {
            call(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace client
