#pragma once

namespace bench {

/// What the benchmark shows; told of each frame before it is painted.
class Scene {
public:
    virtual ~Scene() = default;
    /// `frame` counts from 0.
    virtual void update(int frame) = 0;
};

} // namespace bench
