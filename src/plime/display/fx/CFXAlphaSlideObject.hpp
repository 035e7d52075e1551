#pragma once

#include "plime/display/fx/CFXSlideObject.hpp"

namespace plime {

/// A move with a fade, and a pause in ms before them (0 for none).
struct CFXAlphaSlideObject : CFXSlideObject {
    double alphaStart = 0;
    double alphaEnd = 1;
};

} // namespace plime
