#pragma once

#include "plime/alias/IAlias.hpp"

namespace plime {

/// The framework's own aliases, which an application's package extends and partly replaces.
class MainPackage : public IAlias {
public:
    MainPackage();
};

} // namespace plime
