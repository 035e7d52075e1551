/*
 * Gives the device its asset folders; the other services are built by the initializers in the
 * class.
 */
#include "support/HeadlessPlatform.hpp"

#include <utility>

namespace headless {

std::vector<std::string> HeadlessPlatform::shippedAssets() {
    return {MIRTEL_ASSETS_DIR, MIRTEL_GENERATED_DIR};
}

HeadlessPlatform::HeadlessPlatform(std::vector<std::string> assetFolders) : m_files(std::move(assetFolders)) {}

} // namespace headless
