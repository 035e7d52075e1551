#pragma once

#include "plime/alias/MainPackage.hpp"

namespace client {

/// The framework's aliases, with the game's settings and console in place of the framework's own.
class MainPackageClient final : public plime::MainPackage {
public:
    MainPackageClient();
};

} // namespace client
