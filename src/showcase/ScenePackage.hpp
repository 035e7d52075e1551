#pragma once

#include "plime/alias/MainPackage.hpp"

namespace showcase {

/// The framework's aliases with the game's settings and console in place of the framework's own, as the game's
/// package will have them.
class ScenePackage final : public plime::MainPackage {
public:
    ScenePackage();
};

} // namespace showcase
