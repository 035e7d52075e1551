#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/LibrarySource.hpp"
#include "runtime/library/LoadError.hpp"
#include "runtime/library/ResolvedClip.hpp"

namespace runtime::library {

class LibraryFiles;

/// Parameter values by name, as text.
using Arguments = std::map<std::string, std::string, std::less<>>;

/// A clip library and the files it includes, read into definitions that expand into resolved clips.
///
/// Loading checks every element and attribute, and expands every clip and button that needs no argument, so that a
/// fault in them (an unknown drawing, clip, label or parameter, bad arithmetic, a clip that uses itself) fails the
/// load; a clip with a parameter without default is checked when something expands it. Every fault is a LoadError
/// "file:line: message".
///
/// The game builds by name only what is defined in the loaded file or in files it includes with export="true", from
/// files that are exported themselves; inside the library every file sees what it includes, directly or not.
class ClipLibrary final {
public:
    /// Reads `path` and its includes through `source`, which later expansions still ask about drawings.
    ClipLibrary(std::string_view path, std::shared_ptr<LibrarySource> source);
    ~ClipLibrary();
    ClipLibrary(ClipLibrary&&) noexcept;
    ClipLibrary& operator=(ClipLibrary&&) noexcept;

    /// The clip or button of that exported name with these arguments, made once and then shared: the same name and
    /// arguments (defaults included) give the same object. Throws LoadError for a name that is not exported, an
    /// unknown or missing argument, or a fault that the arguments bring out.
    std::shared_ptr<const ResolvedClip> expand(std::string_view name, const Arguments& arguments = {});

    /// A clip or button that the game may build by this name.
    bool isExported(std::string_view name) const;
    /// Those names, sorted.
    std::vector<std::string> exportedNames() const;

    /// Every sound of the library and its includes: name, then file relative to the assets.
    const std::map<std::string, std::string, std::less<>>& sounds() const;

    /// The loaded file's <root>; null when it has none.
    std::shared_ptr<const ResolvedClip> root() const { return m_root; }

private:
    std::unique_ptr<LibraryFiles> m_files;
    std::map<std::string, std::shared_ptr<const ResolvedClip>, std::less<>> m_cache;
    std::shared_ptr<const ResolvedClip> m_root;
};

} // namespace runtime::library
