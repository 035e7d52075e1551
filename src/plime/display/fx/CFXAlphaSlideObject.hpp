#pragma once

namespace plime {

/// A fade with a move, and a pause in ms before them (0 for none).
struct CFXAlphaSlideObject {
    double alphaStart = 0;
    double alphaEnd = 1;
    double xStart = 0;
    double xEnd = 0;
    double yStart = 0;
    double yEnd = 0;
    double pause = 0;
};

} // namespace plime
