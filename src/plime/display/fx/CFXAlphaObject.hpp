#pragma once

namespace plime {

/// A fade, and a pause in ms before it (0 for none).
struct CFXAlphaObject {
    double alphaStart = 0;
    double alphaEnd = 1;
    double pause = 0;
};

} // namespace plime
