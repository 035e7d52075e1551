#pragma once

namespace plime {

/// A move, and a pause in ms before it (0 for none).
struct CFXSlideObject {
    double xStart = 0;
    double xEnd = 0;
    double yStart = 0;
    double yEnd = 0;
    double pause = 0;
};

} // namespace plime
