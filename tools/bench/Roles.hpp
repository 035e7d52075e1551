#pragma once

namespace bench {

/// One of the cast in one of its poses.
struct Role {
    const char* who;
    const char* pose;
};
// Every pose that moves the whole body, so that each rig turns many of its parts on every frame.
inline constexpr Role ROLES[] = {{"heart", "dance"}, {"stomach", "run"},  {"pituitary", "walk"}, {"intestine", "cheer"},
                                 {"lungs", "wave"},  {"brain", "dance2"}, {"thymus", "run"},     {"liver", "walk"},
                                 {"tooth", "jump"},  {"bladder", "cheer"}};
/// A set's backdrop's middle, which the middle of the screen shows.
inline constexpr double STAGE_MIDDLE = 700;

} // namespace bench
