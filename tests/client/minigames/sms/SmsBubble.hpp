#pragma once

#include "runtime/display/MovieClip.hpp"

namespace client {

/// The width of a word bubble's drawing on its current frame, without its text field, whose box is as wide as the
/// widest bubble.
inline double bubbleWidth(const runtime::MovieClip& bubble) {
    return bubble.getChildAt(0)->getBounds(&bubble).width;
}

} // namespace client
