#pragma once

#include "runtime/display/Sprite.hpp"

namespace client {

/// Stands in for the menus' controller until the menus come: it answers "initialised" from inside `init` and
/// shows nothing.
class CCtrlMenu final : public runtime::Sprite {
public:
    void init();
    void dispose() {}
};

} // namespace client
