/*
 * Edits a display object's filter list: an operation copies the list, changes the copy and hands
 * it back through setFilters, except the full clear, which sets an empty one. Additions go to the
 * end, and removal is by filter type, so it takes out matching filters whoever added them.
 * Repeated shadows, blurs and greys pile up, while addGlowFilterOnClip first drops the existing
 * glows. Nothing is remembered between calls.
 */
#include "plime/tools/CFilters.hpp"

#include <vector>

namespace plime {

namespace {

using runtime::Filter;

// Matches on the variant's alternative, so Kind must be one of Filter's types. A drop shadow holds
// a GlowFilter as a member but is its own alternative, so removing glows leaves shadows in place.
template <class Kind>
void removeAll(runtime::DisplayObject& object) {
    std::vector<Filter> filters = object.filters();
    std::erase_if(filters, [](const Filter& filter) { return std::holds_alternative<Kind>(filter); });
    object.setFilters(std::move(filters));
}

void append(runtime::DisplayObject& object, Filter filter) {
    std::vector<Filter> filters = object.filters();
    filters.push_back(std::move(filter));
    object.setFilters(std::move(filters));
}

// Takes strength before the blurs, unlike the order of the struct's fields. The named initialisers
// keep these neighbouring doubles from being swapped silently.
runtime::GlowFilter glow(std::uint32_t color, double alpha, double strength, double blurX, double blurY, int quality,
                         bool inner, bool knockout) {
    return runtime::GlowFilter{.color = color,
                               .alpha = alpha,
                               .blurX = blurX,
                               .blurY = blurY,
                               .strength = strength,
                               .quality = quality,
                               .inner = inner,
                               .knockout = knockout};
}

// The three weights add up to 1, so white stays white and a grey keeps its level. Pure red at 255
// becomes 0.3 * 255 = 76.5 in each colour channel.
constexpr double RED_WEIGHT = 0.3;
constexpr double GREEN_WEIGHT = 0.59;
constexpr double BLUE_WEIGHT = 0.11;

} // namespace

void CFilters::addDropShadowOnClip(runtime::DisplayObject* object, std::uint32_t color, double alpha, double angle,
                                   double distance, double strength, double blurX, double blurY, int quality,
                                   bool inner, bool knockout) {
    if (object != nullptr) {
        append(*object,
               runtime::DropShadowFilter{.glow = glow(color, alpha, strength, blurX, blurY, quality, inner, knockout),
                                         .angle = angle,
                                         .distance = distance});
    }
}

void CFilters::removeDropShadowOnClip(runtime::DisplayObject* object) {
    if (object != nullptr) {
        removeAll<runtime::DropShadowFilter>(*object);
    }
}

void CFilters::addGlowFilterOnClip(runtime::DisplayObject* object, std::uint32_t color, double alpha, double strength,
                                   double blurX, double blurY, int quality, bool inner, bool knockout) {
    if (object != nullptr) {
        removeAll<runtime::GlowFilter>(*object);
        append(*object, glow(color, alpha, strength, blurX, blurY, quality, inner, knockout));
    }
}

void CFilters::addGlowFilterOnTxt(runtime::DisplayObject* text, std::uint32_t color, double alpha, double strength,
                                  double blurX, double blurY, int quality, bool inner, bool knockout) {
    if (text != nullptr) {
        append(*text, glow(color, alpha, strength, blurX, blurY, quality, inner, knockout));
    }
}

void CFilters::addBlurFilterOnClip(runtime::DisplayObject& clip, double blurX, double blurY, int quality) {
    append(clip, runtime::BlurFilter{.blurX = blurX, .blurY = blurY, .quality = quality});
}

void CFilters::cleanClipFX(runtime::DisplayObject* object) {
    if (object != nullptr) {
        // Clears filters set by other code too, not just those added here.
        object->setFilters({});
    }
}

void CFilters::desaturateClip(runtime::DisplayObject& object) {
    runtime::ColorMatrixFilter grey;
    // Four rows of five, for red, green, blue and alpha out; the columns are red, green, blue and
    // alpha in, then an offset. Three equal rows give three equal channels, and the lone 1 passes
    // alpha through.
    grey.matrix = {RED_WEIGHT,
                   GREEN_WEIGHT,
                   BLUE_WEIGHT,
                   0,
                   0,
                   RED_WEIGHT,
                   GREEN_WEIGHT,
                   BLUE_WEIGHT,
                   0,
                   0,
                   RED_WEIGHT,
                   GREEN_WEIGHT,
                   BLUE_WEIGHT,
                   0,
                   0,
                   0,
                   0,
                   0,
                   1,
                   0};
    append(object, grey);
}

void CFilters::removeDesaturateClip(runtime::DisplayObject& object) {
    removeAll<runtime::ColorMatrixFilter>(object);
}

} // namespace plime
