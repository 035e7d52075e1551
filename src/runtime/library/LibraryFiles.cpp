/*
 * Loads a clip library's XML file with the files it includes, and turns their elements into
 * definitions that can be found by name. The constructor runs the stages in a fixed order: load
 * reads and parses each path once, link works out which files see which, collect unrolls repeats
 * and registers definitions, and record works out the fields of each record. Definitions hold raw
 * pointers to scopes and handles to XML nodes. These stay valid because each file sits behind a
 * unique_ptr, and scopes and definitions sit in deques that only grow.
 */
#include "runtime/library/LibraryFiles.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/library/Expression.hpp"
#include "runtime/library/Repeat.hpp"
#include "runtime/library/Schema.hpp"
#include "runtime/library/Syntax.hpp"

namespace runtime::library {

namespace {
// Includes, and records copying records, nest this deep at the most: deeper is surely a mistake, and each level is a
// frame of the stack.
constexpr std::size_t MAX_INCLUDE_DEPTH = 64;
// A repeat in a library defines at most this many things a turn.
constexpr std::size_t MAX_REPEAT = 10000;

// Allows no dot, because lookup splits a name at its first dot into a record and a field.
bool isName(std::string_view text) {
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}
} // namespace

// Searches from the innermost scope outwards, so a repeat's variable hides one of the same name
// further out. The pointer leads into the scope's own map and lives no longer than that entry.
const std::string* Scope::find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->parent) {
        if (const auto found = scope->values.find(name); found != scope->values.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

int SourceFile::lineOf(const pugi::xml_node& node) const {
    auto offset = node.offset_debug();
    if (offset < 0) {
        return 0;
    }
    // A text begins where its words do, not at the line break before them.
    if (node.type() == pugi::node_pcdata) {
        const auto words = text.find_first_not_of(" \t\r\n", static_cast<std::size_t>(offset));
        offset = words == std::string::npos ? offset : static_cast<std::ptrdiff_t>(words);
    }
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<std::size_t>(offset)) -
                            lineStarts.begin());
}

// True when at least one parameter was listed without '='. An empty fallback, as in "a=", still
// counts as one.
bool Definition::needsArguments() const {
    return std::any_of(parameters.begin(), parameters.end(), [](const Parameter& p) { return !p.fallback; });
}

LibraryFiles::LibraryFiles(std::string_view path, std::shared_ptr<LibrarySource> source) : m_source(std::move(source)) {
    std::vector<std::string> chain;
    load(path, chain, 0, {});
    // Must come before collect, because substituting a name or a repeat's attribute may look up a
    // record, and find consults the sets of visible files built here.
    link();
    for (std::size_t file = 0; file < m_files.size(); ++file) {
        // Definitions outside a repeat keep the address of m_top, a member, so their scope is tied
        // to this object's place in memory.
        collect(file, m_files[file]->document.document_element(), &m_top);
    }
    // Waits until all files are collected, so a record may copy or mention one defined later.
    // Working out each record now also reports its faults at load, even if nothing uses it.
    for (const Definition& definition : m_definitions) {
        if (definition.kind == Definition::Kind::Record) {
            record(definition);
        }
    }
}

LoadError LibraryFiles::error(std::size_t file, const pugi::xml_node& node, std::string message) const {
    return LoadError(m_files[file]->path, m_files[file]->lineOf(node), std::move(message));
}

// Returns the index of the file, loading it and its includes first if needed. The chain holds the
// paths now being loaded, from the first file down to the includer, and is empty only for the
// first file.
std::size_t LibraryFiles::load(std::string_view path, std::vector<std::string>& chain, std::size_t includer,
                               const pugi::xml_node& include) {
    const auto fail = [&](std::string message) -> LoadError {
        return chain.empty() ? LoadError(std::string(path), 0, std::move(message))
                             : error(includer, include, std::move(message));
    };
    // Has to precede the search by path: a file still being loaded is already in m_indexOfPath, so
    // a cycle would otherwise pass as a file loaded before.
    if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
        throw fail(fmt::format("include cycle: {}", syntax::chain(chain, std::string(path))));
    }
    // A file included from two places is read once, and both includers share its index.
    if (const auto found = m_indexOfPath.find(path); found != m_indexOfPath.end()) {
        return found->second;
    }
    if (chain.size() >= MAX_INCLUDE_DEPTH) {
        throw fail(fmt::format("includes nest deeper than {}", MAX_INCLUDE_DEPTH));
    }
    auto file = std::make_unique<SourceFile>();
    file->path = path;
    try {
        file->text = m_source->read(path);
    } catch (const std::exception& e) {
        throw fail(fmt::format("cannot read '{}': {}", path, e.what()));
    }
    // The file takes its index before its includes are loaded, which makes the first one file 0.
    // m_includes gets its entry at the same moment, since both vectors are read with the same
    // index.
    const std::size_t index = m_files.size();
    m_files.push_back(std::move(file));
    m_includes.emplace_back();
    m_indexOfPath.emplace(std::string(path), index);
    // Uses the stored file, because error finds the path and line through m_files[index].
    parse(*m_files[index], index);

    chain.emplace_back(path);
    for (const pugi::xml_node& node : m_files[index]->document.document_element().children("include")) {
        const std::string target = node.attribute("path").value();
        bool exported = false;
        try {
            exported = node.attribute("export").empty() ? false : syntax::boolean(node.attribute("export").value());
        } catch (const std::invalid_argument& e) {
            throw error(index, node, e.what());
        }
        if (target.empty()) {
            throw error(index, node, "an include needs its 'path'");
        }
        // Loading grows m_includes, so it comes before the reference into it.
        const std::size_t included = load(target, chain, index, node);
        m_includes[index].emplace_back(included, exported);
    }
    chain.pop_back();
    return index;
}

// Line starts are recorded before parsing so that malformed XML can be reported with a line too.
// load_buffer works on a copy, which leaves file.text intact for the offsets that lineOf reads.
void LibraryFiles::parse(SourceFile& file, std::size_t index) {
    file.lineStarts.push_back(0);
    for (std::size_t i = 0; i < file.text.size(); ++i) {
        if (file.text[i] == '\n') {
            file.lineStarts.push_back(i + 1);
        }
    }
    const pugi::xml_parse_result result =
        file.document.load_buffer(file.text.data(), file.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
        const auto line =
            std::upper_bound(file.lineStarts.begin(), file.lineStarts.end(), at) - file.lineStarts.begin();
        throw LoadError(file.path, static_cast<int>(line), fmt::format("malformed XML: {}", result.description()));
    }
    const pugi::xml_node library = file.document.document_element();
    if (std::string_view(library.name()) != "library") {
        throw error(index, library, "a clip library is a <library> element");
    }
    // The check throws without a position, so the callback remembers the last node it was given,
    // and the error is placed there. Until the first call, that is the library element itself.
    pugi::xml_node offending = library;
    try {
        schema::check(library, [&](const pugi::xml_node& node) { offending = node; });
    } catch (const std::invalid_argument& e) {
        throw error(index, offending, e.what());
    }
    file.sheet = library.attribute("sheet").value();
}

// Computes two things from the direct includes: what each file sees, and which files are exported.
// Sight passes through every include whatever its flag: if 0 includes 1 and 1 includes 2, file 0
// sees all three, while file 2 sees only itself.
void LibraryFiles::link() {
    for (std::size_t file = 0; file < m_files.size(); ++file) {
        std::vector<std::size_t> pending{file};
        while (!pending.empty()) {
            const std::size_t next = pending.back();
            pending.pop_back();
            // insert succeeds only on the first visit, so a file reached by two routes is expanded
            // once.
            if (m_files[file]->sees.insert(next).second) {
                for (const auto& [included, exported] : m_includes[next]) {
                    pending.push_back(included);
                }
            }
        }
    }
    // Export starts at file 0 and follows only includes marked for it. A file is exported if at
    // least one route from file 0 is marked all the way, even when another route is not.
    std::vector<std::size_t> pending{0};
    while (!pending.empty()) {
        const std::size_t next = pending.back();
        pending.pop_back();
        if (!std::exchange(m_files[next]->exported, true)) {
            for (const auto& [included, exported] : m_includes[next]) {
                if (exported) {
                    pending.push_back(included);
                }
            }
        }
    }
}

// Walks the children of one element and calls itself for the body of a repeat, once per turn.
// Lookups made meanwhile find only definitions already added, and files are collected in index
// order.
void LibraryFiles::collect(std::size_t file, const pugi::xml_node& node, const Scope* scope) {
    for (const pugi::xml_node& element : node.children()) {
        const std::string_view kind = element.name();
        if (element.type() != pugi::node_element || kind == "include") {
            continue;
        }
        if (kind == "root") {
            // The root of an included file is passed over, so a library with its own root can also
            // be included by another.
            if (file == 0) {
                if (m_root) {
                    throw error(file, element, "a library has one <root> at the most");
                }
                m_root = element;
            }
        } else if (kind == "repeat") {
            std::vector<Scope> turns;
            try {
                turns = repeatScopes(
                    scope,
                    [&](const char* name) -> std::optional<std::string> {
                        const pugi::xml_attribute attribute = element.attribute(name);
                        return attribute.empty() ? std::nullopt
                                                 : std::optional(substitute(attribute.value(), scope, file));
                    },
                    MAX_REPEAT);
            } catch (const std::invalid_argument& e) {
                throw error(file, element, e.what());
            }
            for (Scope& turn : turns) {
                // The scope is stored before its body is collected, because definitions inside
                // keep its address. Adding to the end of a deque leaves earlier elements in place,
                // so nested repeats do not disturb it.
                m_repeatScopes.push_back(std::move(turn));
                collect(file, element, &m_repeatScopes.back());
            }
        } else {
            define(file, element, scope);
        }
    }
}

// Registers one element under its substituted name. Inside a repeat the name has to vary with the
// turn, or the second turn fails as a duplicate of the first.
void LibraryFiles::define(std::size_t file, const pugi::xml_node& node, const Scope* scope) {
    static const std::map<std::string_view, Definition::Kind> KINDS = {{"clip", Definition::Kind::Clip},
                                                                       {"button", Definition::Kind::Button},
                                                                       {"record", Definition::Kind::Record},
                                                                       {"sound", Definition::Kind::Sound}};
    Definition definition{KINDS.at(node.name()), {}, node, file, scope, {}};
    try {
        definition.name = substitute(node.attribute("name").value(), scope, file);
        if (definition.name.empty()) {
            throw std::invalid_argument(fmt::format("a <{}> needs its 'name'", node.name()));
        }
        if (definition.kind == Definition::Kind::Sound) {
            m_sounds[definition.name] = substitute(node.attribute("file").value(), scope, file);
        }
    } catch (const std::invalid_argument& e) {
        throw error(file, node, e.what());
    }
    // Names are unique across all kinds and all loaded files, even between files that do not see
    // each other. So a clip and a sound cannot share a name.
    if (const auto found = m_byName.find(definition.name); found != m_byName.end()) {
        const Definition& first = *found->second;
        throw error(file, node,
                    fmt::format("'{}' is already defined at {}:{}", definition.name, m_files[first.file]->path,
                                m_files[first.file]->lineOf(first.node)));
    }
    if (definition.kind == Definition::Kind::Clip || definition.kind == Definition::Kind::Button) {
        definition.parameters = parameters(file, node);
    }
    // m_byName and m_records refer to definitions by address, so the definition is moved into the
    // deque first and its pointer taken from there.
    m_definitions.push_back(std::move(definition));
    m_byName.emplace(m_definitions.back().name, &m_definitions.back());
}

// Splits each word at its first '=': "size=2" has the fallback "2", and "size" has none and must
// be supplied. Later '=' signs stay in the fallback, which is stored as written, without
// substitution.
std::vector<Parameter> LibraryFiles::parameters(std::size_t file, const pugi::xml_node& node) const {
    std::vector<Parameter> result;
    for (const std::string_view word : syntax::words(node.attribute("params").value())) {
        const auto equals = word.find('=');
        Parameter parameter{std::string(word.substr(0, equals)), std::nullopt};
        if (equals != std::string_view::npos) {
            parameter.fallback = std::string(word.substr(equals + 1));
        }
        if (!isName(parameter.name)) {
            throw error(file, node, fmt::format("'{}' is not a parameter's name", parameter.name));
        }
        if (schema::isChildAttribute(parameter.name) || parameter.name == "from" || parameter.name == "params") {
            throw error(file, node, fmt::format("a parameter cannot be named '{}', like an attribute", parameter.name));
        }
        if (std::any_of(result.begin(), result.end(), [&](const Parameter& p) { return p.name == parameter.name; })) {
            throw error(file, node, fmt::format("parameter '{}' is listed twice", parameter.name));
        }
        result.push_back(std::move(parameter));
    }
    return result;
}

// Gives null both for an unknown name and for one defined in a file that fromFile does not
// include, directly or through others.
const Definition* LibraryFiles::find(std::string_view name, std::size_t fromFile) const {
    const auto found = m_byName.find(name);
    if (found == m_byName.end() || !m_files[fromFile]->sees.contains(found->second->file)) {
        return nullptr;
    }
    return found->second;
}

// A name without a dot is read from the scopes alone and never names a record. With a dot, the
// part before it may be a variable holding the record's name: if who is "hero", "who.body" reads
// the field "body" of the record "hero". If no variable has that name, the part itself is taken as
// the record's name.
std::string LibraryFiles::lookup(std::string_view name, const Scope* scope, std::size_t fromFile) {
    const auto dot = name.find('.');
    const std::string_view head = name.substr(0, dot);
    const std::string* value = scope ? scope->find(head) : nullptr;
    if (dot == std::string_view::npos) {
        if (!value) {
            throw std::invalid_argument(fmt::format("unknown parameter '{}'", name));
        }
        return *value;
    }
    const std::string recordName = value ? *value : std::string(head);
    const Definition* definition = find(recordName, fromFile);
    if (!definition || definition->kind != Definition::Kind::Record) {
        throw std::invalid_argument(fmt::format("unknown record '{}' in '{{{}}}'", recordName, name));
    }
    const TextMap& fields = record(*definition);
    const auto field = fields.find(name.substr(dot + 1));
    if (field == fields.end()) {
        throw std::invalid_argument(fmt::format("record '{}' has no field '{}'", recordName, name.substr(dot + 1)));
    }
    return field->second;
}

std::string LibraryFiles::substitute(std::string_view text, const Scope* scope, std::size_t fromFile) {
    return library::substitute(text, [&](std::string_view name) { return lookup(name, scope, fromFile); });
}

// Works out a record's fields once and keeps them. Values are substituted in the record's own
// scope and file, not the caller's, so the stored result suits every caller. The reference stays
// good as more records are added, since a map does not move its elements.
const TextMap& LibraryFiles::record(const Definition& definition) {
    if (const auto done = m_records.find(&definition); done != m_records.end()) {
        return done->second;
    }
    // The set holds one entry for each record being worked out, so its size is the current depth
    // of recursion.
    if (m_recordsInProgress.size() >= MAX_INCLUDE_DEPTH) {
        throw error(definition.file, definition.node,
                    fmt::format("records copy one another deeper than {}", MAX_INCLUDE_DEPTH));
    }
    // Finding the record already in the set means its own fields are needed to compute it. This
    // covers a loop through 'from' and also one through a field: if a has x="{b.y}" and b has
    // y="{a.x}", the second request for a stops here.
    if (!m_recordsInProgress.insert(&definition).second) {
        throw error(definition.file, definition.node, fmt::format("record '{}' copies itself", definition.name));
    }
    TextMap fields;
    try {
        if (const pugi::xml_attribute from = definition.node.attribute("from"); !from.empty()) {
            const std::string base = substitute(from.value(), definition.scope, definition.file);
            const Definition* other = find(base, definition.file);
            if (!other || other->kind != Definition::Kind::Record) {
                throw std::invalid_argument(fmt::format("unknown record '{}'", base));
            }
            // Copies the other record's fields, so the attributes written below replace inherited
            // ones here without changing the original.
            fields = record(*other);
        }
        for (const pugi::xml_attribute& attribute : definition.node.attributes()) {
            const std::string_view key = attribute.name();
            if (key != "name" && key != "from") {
                fields[std::string(key)] = substitute(attribute.value(), definition.scope, definition.file);
            }
        }
    } catch (const std::invalid_argument& e) {
        throw error(definition.file, definition.node, e.what());
    }
    m_recordsInProgress.erase(&definition);
    return m_records[&definition] = std::move(fields);
}

// Remembers a negative answer as well as a positive one, so the source is asked once for each pair
// of sheet and id.
bool LibraryFiles::hasDrawing(const std::string& sheet, const std::string& id) {
    const auto key = std::make_pair(sheet, id);
    if (const auto found = m_drawings.find(key); found != m_drawings.end()) {
        return found->second;
    }
    return m_drawings[key] = m_source->hasDrawing(sheet, id);
}

} // namespace runtime::library
