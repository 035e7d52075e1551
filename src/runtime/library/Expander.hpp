#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "runtime/library/LibraryFiles.hpp"
#include "runtime/library/ResolvedClip.hpp"

namespace runtime::library {

/// Turns definitions and their arguments into resolved clips. One expander serves one request, which it bounds in
/// depth and size; the cache it fills outlives it.
class Expander final {
public:
    using Cache = std::map<std::string, std::shared_ptr<const ResolvedClip>, std::less<>>;

    /// Clips, groups and clips written on the spot nest this deep at the most.
    static constexpr int MAX_DEPTH = 100;
    /// A request makes at most this many children that the cache did not have.
    static constexpr std::size_t MAX_PARTS = 50000;
    static constexpr int MAX_FRAMES = 100000;

    Expander(LibraryFiles& files, Cache& cache) : m_files(files), m_cache(cache) {}

    /// Faults in the arguments are reported at `callNode` of `callFile`.
    std::shared_ptr<const ResolvedClip> named(const Definition& definition, const TextMap& arguments,
                                              std::size_t callFile, const pugi::xml_node& callNode, int depth = 0);
    std::shared_ptr<const ResolvedClip> root(const pugi::xml_node& node);

private:
    struct Timeline;
    struct Env {
        std::size_t file = 0;
        const Scope* scope = nullptr;
        Timeline* timeline = nullptr;
        int depth = 0;
    };
    struct Body {
        std::vector<ResolvedChild> children;
        std::shared_ptr<const ResolvedChild> mask;
        std::vector<Filter> filters;
        std::map<int, std::vector<ScriptAction>> scripts;
    };

    std::shared_ptr<const ResolvedClip> made(const Definition& definition, Scope& scope, int depth);
    ResolvedClip timeline(const pugi::xml_node& node, Env env, bool button, std::vector<Filter>& filters);
    void finish(const pugi::xml_node& node, const Env& env, ResolvedClip& clip);
    void body(const pugi::xml_node& node, const Env& env, Body& out);
    void element(const pugi::xml_node& node, const Env& env, Body& out);
    bool included(const pugi::xml_node& node, const Env& env);
    ResolvedChild common(const pugi::xml_node& node, const Env& env);
    ResolvedChild child(const pugi::xml_node& node, const Env& env);
    Group stretches(const std::string& use, const TextMap& arguments, const pugi::xml_node& node, const Env& env);
    Content used(std::string_view use, const TextMap& arguments, const pugi::xml_node& node, const Env& env);
    ResolvedChild group(const pugi::xml_node& node, const Env& env);
    ResolvedChild spot(const pugi::xml_node& node, const Env& env, bool button);
    ResolvedChild shape(const pugi::xml_node& node, const Env& env);
    ResolvedChild text(const pugi::xml_node& node, const Env& env);
    Filter filter(const pugi::xml_node& node, const Env& env);
    void script(const pugi::xml_node& node, const Env& env, Body& out);
    ScriptAction action(const pugi::xml_node& node, const Env& env);
    /// A number, a label or "last" (FrameSpan::END until the length is known).
    int frameNamed(std::string_view text, const Env& env, bool mentioned = true);
    std::vector<Filter> filtersOf(const pugi::xml_node& node, const Env& env);

    std::optional<std::string> attribute(const pugi::xml_node& node, const char* name, const Env& env);
    double number(const pugi::xml_node& node, const char* name, const Env& env, double fallback);
    double required(const pugi::xml_node& node, const char* name, const Env& env);
    std::optional<Color> color(const pugi::xml_node& node, const char* name, const Env& env);
    bool flag(const pugi::xml_node& node, const char* name, const Env& env, bool fallback);
    void count();

    LibraryFiles& m_files;
    Cache& m_cache;
    std::vector<std::string> m_active;
    std::size_t m_parts = 0;
};

} // namespace runtime::library
