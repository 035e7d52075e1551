#pragma once

#include <span>

#include "runtime/display/Graphics.hpp"
#include "runtime/library/ResolvedChild.hpp"

namespace runtime {

/// The drawing by code of a library's shapes, in order: what a clip's shape draws, and what is warmed for it.
Graphics graphicsOf(std::span<const library::Shape> parts);

} // namespace runtime
