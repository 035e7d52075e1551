#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "runtime/library/LibrarySource.hpp"
#include "runtime/library/LoadError.hpp"

namespace runtime::library {

using TextMap = std::map<std::string, std::string, std::less<>>;

/// Variables of a repeat or a clip's parameters; the parent, if any, outlives it.
struct Scope {
    const Scope* parent = nullptr;
    TextMap values;

    const std::string* find(std::string_view name) const;
};

/// One parsed file of a library.
struct SourceFile {
    std::string path;
    std::string text;
    pugi::xml_document document;
    std::vector<std::size_t> lineStarts;
    /// The sheet that "@id" names; empty when the library gives none.
    std::string sheet;
    /// Itself and every file it includes, directly or not.
    std::set<std::size_t> sees;
    /// The game may build this file's clips by name.
    bool exported = false;

    int lineOf(const pugi::xml_node& node) const;
};

struct Parameter {
    std::string name;
    std::optional<std::string> fallback;
};

/// A named clip, button, record or sound, with the scope of the repeats around it.
struct Definition {
    enum class Kind { Clip, Button, Record, Sound };

    Kind kind = Kind::Clip;
    std::string name;
    pugi::xml_node node;
    std::size_t file = 0;
    const Scope* scope = nullptr;
    std::vector<Parameter> parameters;

    bool needsArguments() const;
};

/// A library file and all that it includes, once each, with their definitions. File 0 is the one loaded.
class LibraryFiles final {
public:
    /// Throws LoadError.
    LibraryFiles(std::string_view path, std::shared_ptr<LibrarySource> source);

    const SourceFile& file(std::size_t index) const { return *m_files[index]; }
    std::size_t fileCount() const { return m_files.size(); }

    /// A definition of this name that `fromFile` sees, or none.
    const Definition* find(std::string_view name, std::size_t fromFile) const;
    const std::deque<Definition>& definitions() const { return m_definitions; }
    const TextMap& sounds() const { return m_sounds; }
    /// File 0's <root>; empty when it has none.
    pugi::xml_node root() const { return m_root; }
    const Scope& topScope() const { return m_top; }

    /// The text of `{name}` or `{name.field}` in a scope, as written in `fromFile`. Throws std::invalid_argument.
    std::string lookup(std::string_view name, const Scope* scope, std::size_t fromFile);
    /// Substitutes braces in an attribute's text.
    std::string substitute(std::string_view text, const Scope* scope, std::size_t fromFile);
    /// A record's fields, its `from` copied first.
    const TextMap& record(const Definition& definition);

    bool hasDrawing(const std::string& sheet, const std::string& id);

    LoadError error(std::size_t file, const pugi::xml_node& node, std::string message) const;

private:
    std::size_t load(std::string_view path, std::vector<std::string>& chain, std::size_t includer,
                     const pugi::xml_node& include);
    void parse(SourceFile& file, std::size_t index);
    void collect(std::size_t file, const pugi::xml_node& node, const Scope* scope);
    void define(std::size_t file, const pugi::xml_node& node, const Scope* scope);
    std::vector<Parameter> parameters(std::size_t file, const pugi::xml_node& node) const;
    void link();

    std::shared_ptr<LibrarySource> m_source;
    std::vector<std::unique_ptr<SourceFile>> m_files;
    std::map<std::string, std::size_t, std::less<>> m_indexOfPath;
    /// Direct includes of each file, with their export flag.
    std::vector<std::vector<std::pair<std::size_t, bool>>> m_includes;
    Scope m_top;
    std::deque<Scope> m_repeatScopes;
    std::deque<Definition> m_definitions;
    std::map<std::string, const Definition*, std::less<>> m_byName;
    std::map<const Definition*, TextMap> m_records;
    std::set<const Definition*> m_recordsInProgress;
    TextMap m_sounds;
    std::map<std::pair<std::string, std::string>, bool> m_drawings;
    pugi::xml_node m_root;
};

} // namespace runtime::library
