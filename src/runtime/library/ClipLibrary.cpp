/*
 * Loads a clip library, expands up front what needs no arguments, and serves later expansions by
 * name. LibraryFiles holds the definitions, and a short-lived Expander does each expansion with
 * the shared m_cache. Lookups by name start from file 0, and isExported decides which names expand
 * accepts.
 */
#include "runtime/library/ClipLibrary.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/library/Expander.hpp"
#include "runtime/library/LibraryFiles.hpp"

namespace runtime::library {

namespace {
bool isTimeline(const Definition& definition) {
    return definition.kind == Definition::Kind::Clip || definition.kind == Definition::Kind::Button;
}
} // namespace

ClipLibrary::ClipLibrary(std::string_view path, std::shared_ptr<LibrarySource> source)
    : m_files(std::make_unique<LibraryFiles>(path, std::move(source))) {
    for (const Definition& definition : m_files->definitions()) {
        if (isTimeline(definition) && !definition.needsArguments()) {
            // The result is dropped: the expansion is run so that a fault throws here and fails
            // the load. Definitions that need arguments wait for expand.
            Expander(*m_files, m_cache).named(definition, {}, definition.file, definition.node);
        }
    }
    if (m_files->root()) {
        m_root = Expander(*m_files, m_cache).root(m_files->root());
    }
}

// Defaulted here rather than in the header, where LibraryFiles is only declared and unique_ptr
// could not delete it.
ClipLibrary::~ClipLibrary() = default;
ClipLibrary::ClipLibrary(ClipLibrary&&) noexcept = default;
ClipLibrary& ClipLibrary::operator=(ClipLibrary&&) noexcept = default;

std::shared_ptr<const ResolvedClip> ClipLibrary::expand(std::string_view name, const Arguments& arguments) {
    const Definition* definition = m_files->find(name, 0);
    // A name that is found but not exported gets the same error as an unknown one.
    if (!definition || !isExported(name)) {
        throw LoadError(m_files->file(0).path, 0, fmt::format("no clip '{}' that the game may build", name));
    }
    return Expander(*m_files, m_cache).named(*definition, arguments, definition->file, definition->node);
}

bool ClipLibrary::isExported(std::string_view name) const {
    const Definition* definition = m_files->find(name, 0);
    return definition && isTimeline(*definition) && m_files->file(definition->file).exported;
}

std::vector<std::string> ClipLibrary::exportedNames() const {
    std::vector<std::string> names;
    for (const Definition& definition : m_files->definitions()) {
        // Uses the same test as expand, so a listed name is not refused there as unexported.
        if (isExported(definition.name)) {
            names.push_back(definition.name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::map<std::string, std::string, std::less<>>& ClipLibrary::sounds() const {
    return m_files->sounds();
}

} // namespace runtime::library
