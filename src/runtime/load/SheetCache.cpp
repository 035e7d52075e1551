#include "runtime/load/SheetCache.hpp"

#include "platform/Files.hpp"

namespace runtime {

std::shared_ptr<const SvgSheet> SheetCache::sheet(std::string_view path) {
    {
        const std::scoped_lock hold(m_lock);
        const auto found = m_sheets.find(path);
        if (found != m_sheets.end()) {
            return found->second;
        }
    }
    auto made = std::make_shared<const SvgSheet>(m_files.readAsset(path), std::string(path));
    const std::scoped_lock hold(m_lock);
    // Another thread may have parsed it meanwhile; one copy is kept, so that every drawing of it shares one serial.
    return m_sheets.emplace(std::string(path), std::move(made)).first->second;
}

std::vector<std::uint64_t> SheetCache::prune() {
    const std::scoped_lock hold(m_lock);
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

std::size_t SheetCache::size() const {
    const std::scoped_lock hold(m_lock);
    return m_sheets.size();
}

} // namespace runtime
