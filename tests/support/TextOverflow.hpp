#pragma once

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.hpp"

namespace headless {

/// The shown text fields under `root`, itself included, whose text passes their box and is clipped: each as its
/// name, its text, and the text's size in the box's, in display-list order.
std::vector<std::string> overflowingTexts(const runtime::DisplayObject& root);

} // namespace headless
