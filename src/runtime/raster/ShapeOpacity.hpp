#pragma once

#include <pugixml.hpp>

namespace runtime {

/// Moves `opacity` from shapes that paint only their fill, or only their stroke, onto `fill-opacity` or
/// `stroke-opacity`, which draws the same. librsvg paints anything with an opacity through a layer the size of the
/// whole target, which made a backdrop with a few dozen faded shapes take seven times as long.
///
/// Only shapes whose own attributes decide it are changed: no `style` or `class` of their own, and a sheet whose style
/// rules select by class alone, so that no rule can give them back a fill or a stroke. Returns how many it changed.
int foldShapeOpacity(pugi::xml_document& document);

} // namespace runtime
