#pragma once

#include <SDL_keycode.h>

#include <optional>

namespace desktop {

/// The game's code for an SDL key: letters and digits as upper-case ASCII, the named keys of platform::key, and the
/// space. Nothing for a key the game has no code for.
std::optional<int> gameKeyCode(SDL_Keycode key);

} // namespace desktop
