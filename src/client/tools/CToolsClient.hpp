#pragma once

#include <cstdint>
#include <string>

namespace client {

/// Text helpers of the game's screens.
struct CToolsClient final {
    /// The decimal text with a space before each group of three digits from the right: 1234567 gives "1 234 567".
    /// A negative value keeps its sign in front.
    static std::string intFormatter(std::int64_t value);
};

} // namespace client
