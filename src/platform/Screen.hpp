#pragma once

#include <cstdint>
#include <span>

namespace platform {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels to paint into: 0xAARRGGBB, rows top to bottom. They keep their content from one frame to the next.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    Size size;
    /// From one row to the next, in pixels.
    int stride = 0;
    /// The previous frame is no longer there, so everything must be painted.
    bool blank = false;
};

class Screen {
public:
    virtual ~Screen() = default;

    /// The size that the application lays itself out for, and the unit of touch positions.
    virtual Size size() const = 0;
    /// Has the proportions of size(), but may be larger or smaller. Valid until the next present().
    virtual Canvas canvas() = 0;
    /// Shows the parts of the canvas that were painted. Follows every canvas(), with no part if nothing changed.
    virtual void present(std::span<const PixelRect> changed) = 0;

    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
};

} // namespace platform
