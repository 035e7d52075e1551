#pragma once

#include <cstdint>

#include "runtime/display/DisplayObject.hpp"

namespace plime {

/// Adds and removes display filters; the other filters of the object keep their order. Those that take a pointer
/// do nothing for null.
class CFilters final {
public:
    static constexpr double ISO_GLOW_ALPHA = 1;
    static constexpr double ISO_GLOW_BLUR = 5;
    static constexpr std::uint32_t ISO_GLOW_COLOR = 0xFFFFFF;
    static constexpr double ISO_GLOW_STRENGTH = 10;

    static void addDropShadowOnClip(runtime::DisplayObject* object, std::uint32_t color = 0, double alpha = 0.5,
                                    double angle = 45, double distance = 15, double strength = 0.8, double blurX = 5,
                                    double blurY = 5, int quality = 1, bool inner = false, bool knockout = false);
    static void removeDropShadowOnClip(runtime::DisplayObject* object);
    /// Replaces any glow the object has.
    static void addGlowFilterOnClip(runtime::DisplayObject* object, std::uint32_t color = 0, double alpha = 0.5,
                                    double strength = 0.8, double blurX = 5, double blurY = 5, int quality = 3,
                                    bool inner = false, bool knockout = false);
    /// Adds one more glow.
    static void addGlowFilterOnTxt(runtime::DisplayObject* text, std::uint32_t color = 0, double alpha = 0.5,
                                   double strength = 0.8, double blurX = 5, double blurY = 5, int quality = 3,
                                   bool inner = false, bool knockout = false);
    static void addBlurFilterOnClip(runtime::DisplayObject& clip, double blurX = 5, double blurY = 5, int quality = 3);
    static void cleanClipFX(runtime::DisplayObject* object);
    /// Grey by luminance, alpha kept.
    static void desaturateClip(runtime::DisplayObject& object);
    /// Every colour matrix goes; the other filters stay.
    static void removeDesaturateClip(runtime::DisplayObject& object);
};

} // namespace plime
