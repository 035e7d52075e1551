#include "support/HeadlessFiles.hpp"

#include <utility>

namespace headless {

HeadlessFiles::HeadlessFiles(std::vector<std::string> assetFolders)
    : m_files(std::move(assetFolders), m_scratch / "documents") {}

void HeadlessFiles::offerToSave(std::string_view name, std::string_view content) {
    m_offers.push_back({std::string(name), std::string(content)});
    m_files.offerToSave(name, content);
}

} // namespace headless
