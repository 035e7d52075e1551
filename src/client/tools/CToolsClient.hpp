#pragma once

#include <string>

namespace client {

/// The game's own helpers.
struct CToolsClient final {
    /// An integer with a space before each group of three digits counted from the right: 52000 gives "52 000".
    static std::string intFormatter(long long integer);
};

} // namespace client
