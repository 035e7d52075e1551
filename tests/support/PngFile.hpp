#pragma once

#include <string>

#include "runtime/raster/Image.hpp"

namespace headless {

/// For looking at a failure. Throws std::runtime_error naming the file when it cannot be written.
void writePng(const runtime::Image& image, const std::string& path);

} // namespace headless
