#include "runtime/load/SheetCache.hpp"

#include "platform/Files.hpp"

namespace runtime {

std::shared_ptr<const SvgSheet> SheetCache::sheet(std::string_view path) {
    const auto found = m_sheets.find(path);
    if (found != m_sheets.end()) {
        return found->second;
    }
    auto made = std::make_shared<const SvgSheet>(m_files.readAsset(path), std::string(path));
    m_sheets.emplace(std::string(path), made);
    return made;
}

void SheetCache::prune() {
    std::erase_if(m_sheets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace runtime
