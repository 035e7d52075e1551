#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/library/ResolvedClip.hpp"

namespace runtime {

/// A sheet's drawing as a clip shows it: its sheet's asset path, its id, and the currentColor it is drawn in.
struct ShownDrawing {
    std::string sheet;
    std::string id;
    std::optional<std::uint32_t> color;
    bool operator==(const ShownDrawing&) const = default;
};

/// What clips show: their sheets' drawings and their shapes.
struct ShownArt {
    std::vector<ShownDrawing> drawings;
    std::vector<library::Shapes> shapes;
    bool empty() const { return drawings.empty() && shapes.empty(); }
};

/// Every drawing that the clips show, on any frame, through their children, groups, masks and the clips they use,
/// and every shape they draw (dimmers, panels, plates); each once, in the order first met.
ShownArt shownArt(const std::vector<std::shared_ptr<const library::ResolvedClip>>& clips);

} // namespace runtime
