#pragma once

#include "platform/Screen.hpp"

namespace desktop {

/// Where a picture of the design's proportions lies in a window, centred, as large as fits, with bars on two sides.
class Letterbox final {
public:
    Letterbox() = default;
    Letterbox(platform::Size design, platform::Size window);

    /// In window pixels. Never empty while the window is not.
    const platform::PixelRect& picture() const { return m_picture; }
    platform::Size pictureSize() const { return {m_picture.width, m_picture.height}; }
    platform::Size window() const { return m_window; }

    /// Window pixels to design units; a point on a bar maps outside the design.
    double toDesignX(double windowX) const;
    double toDesignY(double windowY) const;
    /// Design units to window pixels.
    double toWindowX(double designX) const;
    double toWindowY(double designY) const;
    /// Window pixels a design unit.
    double scale() const;

private:
    platform::Size m_design;
    platform::Size m_window;
    platform::PixelRect m_picture;
};

} // namespace desktop
