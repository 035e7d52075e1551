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

std::vector<std::uint64_t> SheetCache::prune() {
    std::vector<std::uint64_t> gone;
    std::erase_if(m_sheets, [&gone](const auto& entry) {
        if (entry.second.use_count() != 1) {
            return false;
        }
        gone.push_back(entry.second->serial());
        return true;
    });
    return gone;
}

} // namespace runtime
