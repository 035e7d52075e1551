#pragma once

#include <optional>
#include <vector>

#include <string>

#include "platform/Screen.hpp"

namespace bench {

/// Wall milliseconds from the process's start to the splash's first painted frame, the game launched on the headless
/// platform at `scale` pixels a unit. Loads run beside the frames as on a device: the clock does not wait for the
/// drawings warmed on the other thread, as a virtual clock otherwise would. None when the splash never shows.
std::optional<double> splashAfterStart(std::vector<std::string> assetFolders, platform::Size size, double scale);

} // namespace bench
