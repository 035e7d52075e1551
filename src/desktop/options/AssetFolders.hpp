#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// The folder that an installed game keeps its assets in, relative to the executable's folder.
inline constexpr const char* INSTALLED_ASSETS = "../share/mirtel";

/// Where the game's assets are when no --assets is given: the installed folder beside `executable`
/// (`<prefix>/bin/mirtel` finds `<prefix>/share/mirtel`) when it exists, else `built`, the source tree's folders
/// that the build was made from. So an installed game starts from any directory and needs no source tree.
std::vector<std::string> defaultAssetFolders(const std::filesystem::path& executable, std::vector<std::string> built);

/// The running program's own file, from /proc; empty where that cannot be read.
std::filesystem::path runningExecutable();

} // namespace desktop
