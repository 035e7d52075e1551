#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/load/LoadedLibrary.hpp"

namespace runtime {

/// The linkage names of the libraries loaded into it. A name defined twice resolves to the library loaded first.
class ClassDomain final {
public:
    void add(std::uint64_t loadId, std::shared_ptr<LoadedLibrary> library);
    void remove(std::uint64_t loadId);

    bool hasDefinition(std::string_view name) const;
    /// A new instance of a library clip; null when no library here has it.
    std::shared_ptr<DisplayObject> create(std::string_view name, const library::Arguments& arguments = {}) const;
    std::optional<std::string> soundFile(std::string_view name) const;
    /// What the clip that `create` would build shows, as the library loaded first with it says.
    ShownArt shownBy(std::string_view name) const;
    std::size_t libraryCount() const { return m_libraries.size(); }

private:
    std::vector<std::pair<std::uint64_t, std::shared_ptr<LoadedLibrary>>> m_libraries;
};

/// Domains by name; asking for one that does not exist makes it.
class ClassDomains final {
public:
    ClassDomain& domain(std::string_view name);
    /// Every domain's, in the order of their names.
    std::optional<std::string> soundFile(std::string_view name) const;
    void removeLoad(std::uint64_t loadId);

private:
    std::map<std::string, ClassDomain, std::less<>> m_domains;
};

} // namespace runtime
