#pragma once

#include <memory>
#include <string_view>

#include "client/minigames/common/CCtrlMJ.hpp"

namespace client {

/// The controller of each mini-game kind, by its id: the one place that knows every kind.
struct CMiniGameKinds final {
    /// Null for a kind that the game does not have.
    static std::shared_ptr<CCtrlMJ> make(std::string_view kind);
};

} // namespace client
