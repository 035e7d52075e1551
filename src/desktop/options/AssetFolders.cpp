/*
 * Finds the assets from the place of the executable, and falls back to the build's folders when
 * there is no path or no installed folder.
 */
#include "desktop/options/AssetFolders.hpp"

namespace desktop {

namespace fs = std::filesystem;

std::vector<std::string> defaultAssetFolders(const fs::path& executable, std::vector<std::string> built) {
    if (executable.empty()) {
        return built;
    }
    std::error_code error;
    // Resolves the "..": /opt/bin/mirtel leads to /opt/bin/../share/mirtel and so to
    // /opt/share/mirtel.
    const fs::path installed = fs::weakly_canonical(executable.parent_path() / INSTALLED_ASSETS, error);
    if (!error && fs::is_directory(installed, error)) {
        return {installed.string()};
    }
    return built;
}

fs::path runningExecutable() {
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : path;
}

} // namespace desktop
