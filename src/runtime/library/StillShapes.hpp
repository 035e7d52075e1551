#pragma once

#include <vector>

#include "runtime/library/ResolvedChild.hpp"

namespace runtime::library {

/// Joins each run of two or more shapes that never move, fade or change into one child of `Shapes`: a panel's
/// shadow, body and gloss are then rasterised and composited as one picture rather than as three full-size layers.
/// Nothing changes for the eye: the parts are drawn in the same order, at the same places.
void mergeStillShapes(std::vector<ResolvedChild>& children);

} // namespace runtime::library
