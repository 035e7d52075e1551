/*
 * Resolves linkage names to loaded libraries in two levels: named domains, each holding its
 * libraries in load order. Lookups scan a domain from the front, so the earliest library wins, and
 * `removeLoad` takes one load's libraries out of every domain by its id.
 */
#include "runtime/load/ClassDomain.hpp"

#include <algorithm>

namespace runtime {

void ClassDomain::add(std::uint64_t loadId, std::shared_ptr<LoadedLibrary> library) {
    m_libraries.emplace_back(loadId, std::move(library));
}

void ClassDomain::remove(std::uint64_t loadId) {
    std::erase_if(m_libraries, [loadId](const auto& entry) { return entry.first == loadId; });
}

bool ClassDomain::hasDefinition(std::string_view name) const {
    return std::any_of(m_libraries.begin(), m_libraries.end(),
                       [name](const auto& entry) { return entry.second->hasDefinition(name); });
}

// The first library with the name decides alone: later ones are not tried, even if its `create`
// gives null.
std::shared_ptr<DisplayObject> ClassDomain::create(std::string_view name, const library::Arguments& arguments) const {
    for (const auto& [id, library] : m_libraries) {
        if (library->hasDefinition(name)) {
            return library->create(name, arguments);
        }
    }
    return nullptr;
}

ShownArt ClassDomain::shownBy(std::string_view name) const {
    for (const auto& [id, library] : m_libraries) {
        if (library->hasDefinition(name)) {
            return library->shownBy(name);
        }
    }
    return {};
}

std::optional<std::string> ClassDomain::soundFile(std::string_view name) const {
    for (const auto& [id, library] : m_libraries) {
        // Unlike `create`, this goes on to the next library until one gives a file.
        if (auto file = library->soundFile(name)) {
            return file;
        }
    }
    return std::nullopt;
}

ClassDomain& ClassDomains::domain(std::string_view name) {
    const auto found = m_domains.find(name);
    if (found != m_domains.end()) {
        return found->second;
    }
    // Map nodes do not move, so the returned reference stays valid as more domains are added.
    return m_domains.emplace(std::string(name), ClassDomain{}).first->second;
}

std::optional<std::string> ClassDomains::soundFile(std::string_view name) const {
    for (const auto& [domainName, domain] : m_domains) {
        if (auto file = domain.soundFile(name)) {
            return file;
        }
    }
    return std::nullopt;
}

void ClassDomains::removeLoad(std::uint64_t loadId) {
    for (auto& [name, domain] : m_domains) {
        // An emptied domain stays in the map, which keeps references from `domain` valid.
        domain.remove(loadId);
    }
}

} // namespace runtime
