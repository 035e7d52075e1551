/*
 * Packs an interface's vertical and horizontal anchor into one number, which applyFullscreen
 * splits again by dividing by V_TOP.
 */
#pragma once

namespace plime {

/// Anchor codes of an interface: a vertical part (tens) plus a horizontal part (units).
struct EAlign {
    // Both parts are 0, which is no valid step, so the interface stays where it is.
    static constexpr int NONE = 0;
    static constexpr int V_TOP = 10;
    static constexpr int V_CENTER = 20;
    static constexpr int V_BOTTOM = 30;
    static constexpr int H_LEFT = 1;
    static constexpr int H_CENTER = 2;
    static constexpr int H_RIGHT = 3;
    static constexpr int TOP_LEFT = V_TOP + H_LEFT;
    static constexpr int TOP_CENTER = V_TOP + H_CENTER;
    static constexpr int TOP_RIGHT = V_TOP + H_RIGHT;
    static constexpr int CENTER_LEFT = V_CENTER + H_LEFT;
    static constexpr int CENTER = V_CENTER + H_CENTER;
    // 23 / 10 = 2 and 23 % 10 = 3, so applyFullscreen moves by one offsetY and two offsetX.
    static constexpr int CENTER_RIGHT = V_CENTER + H_RIGHT;
    static constexpr int BOTTOM_LEFT = V_BOTTOM + H_LEFT;
    static constexpr int BOTTOM_CENTER = V_BOTTOM + H_CENTER;
    static constexpr int BOTTOM_RIGHT = V_BOTTOM + H_RIGHT;
};

} // namespace plime
