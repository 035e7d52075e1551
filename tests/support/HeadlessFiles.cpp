/*
 * Builds the desktop's file code over the asset folders and a scratch documents folder.
 */
#include "support/HeadlessFiles.hpp"

#include <utility>

namespace headless {

HeadlessFiles::HeadlessFiles(std::vector<std::string> assetFolders)
    : m_assetFolders(std::move(assetFolders)), m_files(m_assetFolders, m_scratch / "documents") {}

void HeadlessFiles::useFileCalls(std::shared_ptr<desktop::FileCalls> calls) {
    // Points at the same folder, so documents already written stay readable.
    m_files = desktop::DesktopFiles(m_assetFolders, documentsFolder(), std::move(calls));
}

void HeadlessFiles::offerToSave(std::string_view name, std::string_view content) {
    // Recorded first, so the offer is listed even if writing throws.
    m_offers.push_back({std::string(name), std::string(content)});
    m_files.offerToSave(name, content);
}

} // namespace headless
