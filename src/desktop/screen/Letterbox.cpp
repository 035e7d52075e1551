/*
 * Works out the picture's rectangle once, in the constructor; the conversions then shift by its
 * corner and scale by its size. An empty design or window leaves the default rectangle, and the
 * conversions check for zero sizes before they divide.
 */
#include "desktop/screen/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

Letterbox::Letterbox(platform::Size design, platform::Size window) : m_design(design), m_window(window) {
    if (design.width <= 0 || design.height <= 0 || window.width <= 0 || window.height <= 0) {
        return;
    }
    // Compared in integers, so that a window of exactly the design's proportions has no bar at all.
    const long long across = static_cast<long long>(window.width) * design.height;
    const long long down = static_cast<long long>(window.height) * design.width;
    int width = window.width;
    int height = window.height;
    // A 400x300 design in a 1000x600 window compares 300000 with 240000: the window is too wide,
    // so the width becomes 240000 / 300 = 800 and the bars are 100 each.
    if (across > down) {
        width = std::clamp(static_cast<int>(std::lround(static_cast<double>(down) / design.height)), 1, window.width);
    } else if (across < down) {
        height =
            std::clamp(static_cast<int>(std::lround(static_cast<double>(across) / design.width)), 1, window.height);
    }
    // An odd remainder puts the extra pixel on the right or at the bottom.
    m_picture = {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

double Letterbox::scale() const {
    return m_design.width > 0 ? static_cast<double>(m_picture.width) / m_design.width : 1;
}

double Letterbox::toDesignX(double windowX) const {
    return m_picture.width > 0 ? (windowX - m_picture.x) * m_design.width / m_picture.width : windowX;
}

double Letterbox::toDesignY(double windowY) const {
    return m_picture.height > 0 ? (windowY - m_picture.y) * m_design.height / m_picture.height : windowY;
}

double Letterbox::toWindowX(double designX) const {
    return m_picture.x + designX * scale();
}

double Letterbox::toWindowY(double designY) const {
    // Uses the height's own ratio and not scale(), since rounding can make the two differ
    // slightly; this way it undoes toDesignY().
    return m_design.height > 0 ? m_picture.y + designY * m_picture.height / m_design.height : designY;
}

} // namespace desktop
