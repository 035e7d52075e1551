/*
 * Resolves library XML into clips with parameters filled in and frame names turned into numbers.
 * named binds arguments, looks in the cache and hands a new clip to made, which either runs
 * timeline or passes on to a base definition; root enters timeline directly. timeline reads the
 * labels, lets body and element walk the children recursively, then calls finish, since the length
 * and the meaning of "last" are settled only after that walk. Env carries the scope, the depth and
 * the Timeline that the elements of one clip share.
 */
#include "runtime/library/Expander.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/library/Expression.hpp"
#include "runtime/library/Repeat.hpp"
#include "runtime/library/Schema.hpp"
#include "runtime/library/StillShapes.hpp"
#include "runtime/library/Syntax.hpp"

namespace runtime::library {

namespace {
// The exception holds only the message. A surrounding catch passes it to m_files.error together
// with the file and node it concerns, so helpers can fail without knowing where they are.
[[noreturn]] void fail(std::string message) {
    throw std::invalid_argument(std::move(message));
}

// Fills and text without a colour of their own are black; strokes and outlines without one are
// transparent.
constexpr Color BLACK{0, 0, 0, 255};
constexpr Color NONE{0, 0, 0, 0};

// The values include filled-in defaults, so a call that spells out a default shares its entry with
// a call that leaves it out.
std::string cacheKey(std::string_view name, const TextMap& values) {
    // Separators that no attribute holds, so that two argument lists cannot read the same.
    std::string key(name);
    for (const auto& [parameter, value] : values) {
        key += fmt::format("\x1f{}\x1e{}", parameter, value);
    }
    return key;
}

// Decides "if" and "unless". Blank text, "false" and text that parseNumber reads as zero mean no;
// everything else means yes.
bool truthy(std::string_view text) {
    const std::string_view value = syntax::trimmed(text);
    const auto number = parseNumber(value);
    return !(value.empty() || value == "false" || (number && *number == 0));
}

/// A per-frame list's value at a frame: the last key at or before it, else the first.
std::string_view valueAt(const std::vector<syntax::Keyed>& keys, int frame) {
    // The list must hold at least one key, as front() on an empty vector is undefined.
    std::string_view value = keys.front().text;
    // Stopping early relies on keys in ascending frame order. With keys at 1, 5 and 9, frame 7
    // takes the text of 5.
    for (const syntax::Keyed& key : keys) {
        if (key.frame > frame) {
            break;
        }
        value = key.text;
    }
    return value;
}

// Drops the first and last character of the trimmed text, which enclose the list. Call it only on
// text that syntax::isPerFrame has accepted.
std::vector<syntax::Keyed> perFrame(std::string_view text) {
    const std::string_view inner = syntax::trimmed(text);
    return syntax::keyed(inner.substr(1, inner.size() - 2));
}
} // namespace

// What the elements of one clip gather while it is read. Groups reach the same Timeline through
// their copied Env, while a nested clip gets its own, so names and labels do not cross from one
// clip into another.
struct Expander::Timeline {
    std::vector<FrameLabel> labels;
    // Gives the length of a clip without "frames". It starts at 1, so a clip that mentions no
    // frame still has one.
    int lastMentioned = 1;
    // Filled by common and compared with `shown` in finish.
    std::set<std::string, std::less<>> names;
    /// Children that scripts show or hide, checked once the whole clip is known.
    std::vector<std::pair<std::string, pugi::xml_node>> shown;

    void mention(int frame) { lastMentioned = std::max(lastMentioned, frame); }
};

// Binds the arguments first, because the cache key is made of the bound values, and builds only on
// a miss. Errors in the call point at the calling node; an error in a default points at the
// definition.
std::shared_ptr<const ResolvedClip> Expander::named(const Definition& definition, const TextMap& arguments,
                                                    std::size_t callFile, const pugi::xml_node& callNode, int depth) {
    const auto callError = [&](std::string message) { return m_files.error(callFile, callNode, std::move(message)); };
    for (const auto& argument : arguments) {
        const std::string& name = argument.first;
        const auto& parameters = definition.parameters;
        if (std::none_of(parameters.begin(), parameters.end(), [&](const Parameter& p) { return p.name == name; })) {
            throw callError(fmt::format("'{}' has no parameter '{}'", definition.name, name));
        }
    }
    // Names that are not parameters are looked up from the definition's own scope, not the
    // caller's.
    Scope scope{definition.scope, {}};
    for (const Parameter& parameter : definition.parameters) {
        if (const auto given = arguments.find(parameter.name); given != arguments.end()) {
            scope.values[parameter.name] = given->second;
        } else if (parameter.fallback) {
            // A default is evaluated in the scope around the definition, so it cannot refer to the
            // other parameters being bound here.
            try {
                scope.values[parameter.name] =
                    m_files.substitute(*parameter.fallback, definition.scope, definition.file);
            } catch (const std::invalid_argument& e) {
                throw m_files.error(definition.file, definition.node, e.what());
            }
        } else {
            throw callError(fmt::format("'{}' needs its parameter '{}'", definition.name, parameter.name));
        }
    }
    const std::string key = cacheKey(definition.name, scope.values);
    // A hit skips the build, so it adds nothing to m_parts.
    if (const auto found = m_cache.find(key); found != m_cache.end()) {
        return found->second;
    }
    // The cache cannot stop a cycle, since an entry is written only once its clip is finished.
    // Only names are compared, so a clip that uses itself with different arguments is refused too.
    if (std::find(m_active.begin(), m_active.end(), definition.name) != m_active.end()) {
        throw callError(fmt::format("'{}' uses itself: {}", definition.name, syntax::chain(m_active, definition.name)));
    }
    if (depth > MAX_DEPTH) {
        throw callError(fmt::format("clips nest deeper than {}", MAX_DEPTH));
    }
    m_active.push_back(definition.name);
    auto result = made(definition, scope, depth);
    m_active.pop_back();
    // Reached only when made succeeded, so a failed clip leaves no entry behind.
    return m_cache[key] = std::move(result);
}

// A definition without "from" is built from its own content. One with "from" becomes a call to its
// base, with its remaining attributes as the arguments.
std::shared_ptr<const ResolvedClip> Expander::made(const Definition& definition, Scope& scope, int depth) {
    const bool button = definition.kind == Definition::Kind::Button;
    const pugi::xml_attribute from = definition.node.attribute("from");
    if (from.empty()) {
        std::vector<Filter> filters;
        auto clip = std::make_shared<ResolvedClip>(
            timeline(definition.node, Env{definition.file, &scope, nullptr, depth}, button, filters));
        clip->name = definition.name;
        return clip;
    }
    const Definition* base = nullptr;
    TextMap arguments;
    try {
        // Substituting in this definition's scope lets its own parameters choose the base and feed
        // the base's arguments.
        const std::string name = m_files.substitute(from.value(), &scope, definition.file);
        base = m_files.find(name, definition.file);
        // A button can only be based on a button, and a clip on a clip.
        if (!base || base->kind != definition.kind) {
            fail(fmt::format("unknown {} '{}'", button ? "button" : "clip", name));
        }
        for (const pugi::xml_attribute& attribute : definition.node.attributes()) {
            const std::string_view key = attribute.name();
            // These three belong to the definition itself. The rest are arguments, and named
            // refuses those the base does not declare.
            if (key != "name" && key != "from" && key != "params") {
                arguments[std::string(key)] = m_files.substitute(attribute.value(), &scope, definition.file);
            }
        }
    } catch (const std::invalid_argument& e) {
        throw m_files.error(definition.file, definition.node, e.what());
    }
    // This definition now counts as the caller, so wrong arguments are reported at its node. The
    // clip returned is the base's cache entry and keeps the base's name. The added depth makes a
    // long chain of bases run into MAX_DEPTH.
    return named(*base, arguments, definition.file, definition.node, depth + 1);
}

// Starts at depth 0 in file 0 with the top scope and no parameters. The result is not cached.
std::shared_ptr<const ResolvedClip> Expander::root(const pugi::xml_node& node) {
    Scope scope{&m_files.topScope(), {}};
    std::vector<Filter> filters;
    return std::make_shared<ResolvedClip>(timeline(node, Env{0, &scope, nullptr, 0}, false, filters));
}

// Order matters here: labels come first because the body and the stops refer to them, and finish
// comes last because the body lengthens the clip. env is taken by value so that the caller's
// Timeline stays in place; `line` lives on this stack frame, so its pointer must not outlast the
// call.
ResolvedClip Expander::timeline(const pugi::xml_node& node, Env env, bool button, std::vector<Filter>& filters) {
    Timeline line;
    env.timeline = &line;
    ResolvedClip clip;
    clip.button = button;
    try {
        if (button) {
            // These frames match the three that finish gives a button. A "labels" attribute is not
            // read for one.
            line.labels = {{1, "up"}, {2, "over"}, {3, "down"}};
        } else if (const auto labels = attribute(node, "labels", env)) {
            for (const syntax::Keyed& key : syntax::keyed(*labels)) {
                const std::string name(key.text);
                // Each refusal keeps frame words unambiguous: frameNamed takes a leading digit for
                // a number and "last" for the end, "all" has its own meaning in "stop", and a
                // repeated name would leave two frames to choose from.
                if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || name == "last" ||
                    name == "all" || std::any_of(line.labels.begin(), line.labels.end(), [&](const FrameLabel& l) {
                        return l.name == name;
                    })) {
                    fail(fmt::format("'{}' cannot be a label here", name));
                }
                line.labels.push_back({key.frame, name});
                // A label on frame 20 makes the clip at least 20 frames long unless "frames" sets
                // the length.
                line.mention(key.frame);
            }
        }
    } catch (const std::invalid_argument& e) {
        throw m_files.error(env.file, node, e.what());
    }
    Body contents;
    body(node, env, contents);
    mergeStillShapes(contents.children);
    clip.labels = line.labels;
    clip.children = std::move(contents.children);
    clip.mask = std::move(contents.mask);
    clip.scripts = std::move(contents.scripts);
    // Filters written directly inside the clip go back to the caller; spot puts them on the child
    // that holds the clip.
    filters = std::move(contents.filters);
    finish(node, env, clip);
    return clip;
}

// Settles the length, then checks and resolves whatever depends on it: stops, labels, scripts and
// the children that scripts show or hide.
void Expander::finish(const pugi::xml_node& node, const Env& env, ResolvedClip& clip) {
    Timeline& line = *env.timeline;
    try {
        if (clip.button) {
            clip.frames = 3;
            clip.stopsEverywhere = true;
        } else {
            // Stops are read before the length is taken, because a stop given as a number raises
            // lastMentioned as well.
            if (const auto stop = attribute(node, "stop", env)) {
                for (const std::string_view word : syntax::words(*stop)) {
                    if (word == "all") {
                        clip.stopsEverywhere = true;
                    } else {
                        clip.stops.push_back(frameNamed(word, env));
                    }
                }
            }
            const auto frames = attribute(node, "frames", env);
            // With 12 as the last mentioned frame the clip gets 12 frames. An explicit "frames"
            // wins even when it is smaller, and then a label on frame 12 fails the check below.
            clip.frames = frames ? syntax::integer(*frames, 1) : line.lastMentioned;
            if (clip.frames > MAX_FRAMES) {
                fail(fmt::format("a clip of {} frames is longer than {}", clip.frames, MAX_FRAMES));
            }
        }
        // END marks "last" and must pass this test, since it becomes the final frame whatever its
        // numeric value.
        const auto past = [&](int frame) { return frame != FrameSpan::END && frame > clip.frames; };
        const auto resolved = [&](int frame) { return frame == FrameSpan::END ? clip.frames : frame; };
        for (int& stop : clip.stops) {
            if (past(stop)) {
                fail(fmt::format("a stop on frame {} is past the last frame, {}", stop, clip.frames));
            }
            stop = resolved(stop);
        }
        // Sorting has to wait until "last" has its number: in a ten-frame clip, "last 3" becomes
        // 10 and 3, then 3 and 10.
        std::sort(clip.stops.begin(), clip.stops.end());
        for (const FrameLabel& label : clip.labels) {
            if (past(label.frame)) {
                fail(fmt::format("label '{}' on frame {} is past the last frame, {}", label.name, label.frame,
                                 clip.frames));
            }
        }
        // A new map is needed because resolving changes keys: in a ten-frame clip, scripts on
        // "last" and on 10 end up in one list. Frames without actions drop out here.
        std::map<int, std::vector<ScriptAction>> scripts;
        for (auto& [frame, actions] : clip.scripts) {
            if (past(frame)) {
                fail(fmt::format("a script on frame {} is past the last frame, {}", frame, clip.frames));
            }
            for (ScriptAction& action : actions) {
                // A jump beyond the end is cut to the last frame, so a target of 50 in a 20-frame
                // clip becomes 20. The other kinds keep their frame value as it is.
                action.frame = action.kind == ScriptAction::Kind::GoTo ? std::min(resolved(action.frame), clip.frames)
                                                                       : action.frame;
                scripts[resolved(frame)].push_back(std::move(action));
            }
        }
        clip.scripts = std::move(scripts);
    } catch (const std::invalid_argument& e) {
        throw m_files.error(env.file, node, e.what());
    }
    // Checked only now because a script may name a child written further down. Names inside groups
    // count; names inside nested clips do not, and neither do those of children left out by "if"
    // or "unless".
    for (const auto& [name, where] : line.shown) {
        if (!line.names.contains(name)) {
            throw m_files.error(env.file, where, fmt::format("no child '{}' to show or hide", name));
        }
    }
}

// Appends to `out` without clearing it, which lets a repeat add its passes to the surrounding
// body. Text and comments between elements are passed over.
void Expander::body(const pugi::xml_node& node, const Env& env, Body& out) {
    for (const pugi::xml_node& inner : node.children()) {
        if (inner.type() == pugi::node_element) {
            element(inner, env, out);
        }
    }
}

void Expander::element(const pugi::xml_node& node, const Env& env, Body& out) {
    const std::string_view kind = node.name();
    try {
        // Tested before anything else is read, so an excluded element adds no part, name or frame,
        // and mistakes within it go unreported.
        if (!included(node, env)) {
            return;
        }
        if (kind == "repeat") {
            // Each pass runs the same body with its own scope but the same `out`, so the copies
            // become direct children of the surrounding element, with no group around them.
            // `scopes` has to outlive the loop, as Env holds only a pointer.
            const auto scopes = repeatScopes(
                env.scope, [&](const char* name) { return attribute(node, name, env); }, MAX_PARTS);
            for (const Scope& scope : scopes) {
                Env inner = env;
                inner.scope = &scope;
                body(node, inner, out);
            }
        } else if (kind == "child") {
            out.children.push_back(child(node, env));
        } else if (kind == "group") {
            out.children.push_back(group(node, env));
        } else if (kind == "mask") {
            // A mask inside a repeat of two or more passes fails here too, since the passes share
            // one body.
            if (out.mask) {
                fail("one mask at the most");
            }
            // A mask is read as a group, so it can hold several children and takes the same
            // attributes.
            out.mask = std::make_shared<const ResolvedChild>(group(node, env));
        } else if (kind == "clip" || kind == "button") {
            out.children.push_back(spot(node, env, kind == "button"));
        } else if (kind == "rect" || kind == "ellipse" || kind == "box") {
            out.children.push_back(shape(node, env));
        } else if (kind == "text") {
            out.children.push_back(text(node, env));
        } else if (kind == "script") {
            script(node, env, out);
        } else {
            // Any other element name must be one that the table in filter knows.
            out.filters.push_back(filter(node, env));
        }
    } catch (const std::invalid_argument& e) {
        throw m_files.error(env.file, node, e.what());
    }
}

// A missing attribute sets no condition. When both are present, both must allow the element: "if"
// must read as yes and "unless" as no.
bool Expander::included(const pugi::xml_node& node, const Env& env) {
    const auto when = attribute(node, "if", env);
    const auto unless = attribute(node, "unless", env);
    return (!when || truthy(*when)) && (!unless || !truthy(*unless));
}

// The total runs across the whole request and not per clip. Part 50000 still passes and the next
// one fails.
void Expander::count() {
    if (++m_parts > MAX_PARTS) {
        fail(fmt::format("the clip grows larger than {} parts", MAX_PARTS));
    }
}

// Reads the attributes that the child kinds have in common. It also writes to the shared Timeline:
// the name is recorded for scripts, and the frames used by "on" and by the tracks can lengthen the
// clip.
ResolvedChild Expander::common(const pugi::xml_node& node, const Env& env) {
    count();
    ResolvedChild result;
    Timeline& line = *env.timeline;
    const auto mention = [&](int frame) { line.mention(frame); };
    result.name = attribute(node, "name", env).value_or("");
    if (!result.name.empty()) {
        line.names.insert(result.name);
    }
    if (const auto on = attribute(node, "on", env)) {
        result.on = syntax::frameSet(*on, line.labels, mention);
    }
    // One easing and one cycle serve all tracks of the element, so both are read before the first
    // track.
    const auto ease = attribute(node, "ease", env);
    const Easing easing = ease ? syntax::easingNamed(*ease) : easing::inOutSine;
    const double cycle = number(node, "cycle", env, 0);
    if (cycle < 0) {
        fail("a cycle cannot be negative");
    }
    // An absent attribute stays an empty optional, which keeps "not given" distinct from a track
    // that is constantly 0.
    const auto track = [&](const char* name) -> std::optional<Track> {
        const auto value = attribute(node, name, env);
        return value ? std::optional(syntax::track(*value, easing, cycle, mention)) : std::nullopt;
    };
    Placement& place = result.placement;
    place.x = track("x");
    place.y = track("y");
    place.scale = track("scale");
    place.scaleX = track("scaleX");
    place.scaleY = track("scaleY");
    place.rotation = track("rotation");
    place.skewX = track("skewX");
    place.alpha = track("alpha");
    place.tintAmount = track("tintAmount");
    const auto tint = color(node, "tint", env);
    // A fully transparent tint counts as none at all, whether written as "none" or with zero
    // alpha, as in "#ff000000". A tint without an amount then applies in full.
    place.tint = tint && !tint->isNone() ? tint : std::nullopt;
    if (place.tint && !place.tintAmount) {
        place.tintAmount = Track::constant(1);
    }
    result.speed = number(node, "speed", env, 1);
    // Zero is refused as well as negative values.
    if (result.speed <= 0) {
        fail("a speed must be above 0");
    }
    result.phase = number(node, "phase", env, 0);
    result.visible = flag(node, "visible", env, true);
    result.touch = flag(node, "touch", env, true);
    result.flatten = flag(node, "flatten", env, false);
    result.color = color(node, "color", env);
    return result;
}

// A child is an instance or a drawing. If "use" or an argument is a per-frame list, it becomes a
// group with one part for each run of frames instead.
ResolvedChild Expander::child(const pugi::xml_node& node, const Env& env) {
    ResolvedChild result = common(node, env);
    result.filters = filtersOf(node, env);
    const auto use = attribute(node, "use", env);
    if (!use) {
        fail("a <child> needs 'use'");
    }
    TextMap arguments;
    bool changing = syntax::isPerFrame(*use);
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // Attributes the schema does not list for a child are meant for the clip it uses. They are
        // substituted before the list test, so a parameter may supply a whole per-frame list.
        if (!schema::isChildAttribute(attribute.name())) {
            std::string value = m_files.substitute(attribute.value(), env.scope, env.file);
            changing = changing || syntax::isPerFrame(value);
            arguments[attribute.name()] = std::move(value);
        }
    }
    if (changing) {
        result.content = stretches(*use, arguments, node, env);
    } else {
        result.content = used(*use, arguments, node, env);
    }
    return result;
}

// Splits the child wherever a list changes value. If "use" has keys at 1 and 5 and an argument has
// keys at 1 and 3, the stretches run over frames 1 to 2, 3 to 4, and 5 to the end. The placement
// stays on the child that holds the group, so its tracks are not split.
Group Expander::stretches(const std::string& use, const TextMap& arguments, const pugi::xml_node& node,
                          const Env& env) {
    std::map<std::string, std::vector<syntax::Keyed>, std::less<>> lists;
    if (syntax::isPerFrame(use)) {
        lists["use"] = perFrame(use);
    }
    for (const auto& [name, value] : arguments) {
        if (syntax::isPerFrame(value)) {
            lists[name] = perFrame(value);
        }
    }
    // A stretch begins at frame 1 and at every later key; the first key's value also holds before it.
    std::set<int> starts{1};
    for (const auto& [name, keys] : lists) {
        // Index 0 is skipped on purpose: keys at 4 and 9 give stretches from 1 to 8 and from 9 on,
        // with no break at 4.
        for (std::size_t i = 1; i < keys.size(); ++i) {
            starts.insert(keys[i].frame);
        }
        // The first key is mentioned too, although it starts no stretch, so the clip still reaches
        // that frame.
        for (const syntax::Keyed& key : keys) {
            env.timeline->mention(key.frame);
        }
    }
    Group group;
    for (auto start = starts.begin(); start != starts.end(); ++start) {
        const auto next = std::next(start);
        const int last = next == starts.end() ? FrameSpan::END : *next - 1;
        TextMap now = arguments;
        for (const auto& [name, keys] : lists) {
            // "use" selects the clip and is no argument; passing it on would make named look for a
            // parameter of that name.
            if (name != "use") {
                now[name] = valueAt(keys, *start);
            }
        }
        const std::string_view shown = lists.contains("use") ? valueAt(lists["use"], *start) : std::string_view(use);
        // A "-" leaves these frames empty. It is skipped before count, so a gap uses up no part.
        if (shown == "-") {
            continue;
        }
        count();
        ResolvedChild stretch;
        stretch.on = FrameSet::only({{*start, last}});
        stretch.content = used(shown, now, node, env);
        group.children.push_back(std::move(stretch));
    }
    return group;
}

// The name's form decides its meaning: "@tree" is a drawing in the current file's own sheet,
// "art#tree" is drawing "tree" in sheet "art", and a plain name is a clip or button. A leading "@"
// wins over a later "#", which then belongs to the id.
Content Expander::used(std::string_view use, const TextMap& arguments, const pugi::xml_node& node, const Env& env) {
    const std::string_view name = syntax::trimmed(use);
    if (name.empty()) {
        fail("'use' names nothing");
    }
    const auto hash = name.find('#');
    if (name.starts_with('@') || hash != std::string_view::npos) {
        Drawing drawing;
        if (name.starts_with('@')) {
            drawing.sheet = m_files.file(env.file).sheet;
            drawing.id = name.substr(1);
            if (drawing.sheet.empty()) {
                fail(fmt::format("'{}' needs a sheet on the <library>", name));
            }
        } else {
            drawing.sheet = name.substr(0, hash);
            drawing.id = name.substr(hash + 1);
        }
        // A drawing has no parameters, so a leftover attribute is reported here and not silently
        // lost.
        if (!arguments.empty()) {
            fail(fmt::format("unknown attribute '{}' for a drawing", arguments.begin()->first));
        }
        if (drawing.id.empty() || !m_files.hasDrawing(drawing.sheet, drawing.id)) {
            fail(fmt::format("unknown drawing '{}#{}'", drawing.sheet, drawing.id));
        }
        return drawing;
    }
    const Definition* definition = m_files.find(name, env.file);
    if (!definition) {
        fail(fmt::format("unknown clip '{}'", name));
    }
    // The lookup also finds records and sounds, which cannot be placed as children.
    if (definition->kind != Definition::Kind::Clip && definition->kind != Definition::Kind::Button) {
        fail(fmt::format("'{}' is a {}, not a clip", name,
                         definition->kind == Definition::Kind::Record ? "record" : "sound"));
    }
    return Instance{named(*definition, arguments, env.file, node, env.depth + 1)};
}

// Adds a level of depth but no timeline: the copied Env still points at the enclosing clip's
// Timeline. Filters and a mask written inside apply to the group as a whole.
ResolvedChild Expander::group(const pugi::xml_node& node, const Env& env) {
    ResolvedChild result = common(node, env);
    Env inner = env;
    if (++inner.depth > MAX_DEPTH) {
        fail(fmt::format("groups nest deeper than {}", MAX_DEPTH));
    }
    Body contents;
    body(node, inner, contents);
    mergeStillShapes(contents.children);
    result.filters = std::move(contents.filters);
    result.content = Group{std::move(contents.children), std::move(contents.mask)};
    return result;
}

// Builds a clip written in place. It gets its own timeline but keeps the surrounding scope, so
// outer parameters still work inside. It has no definition to be keyed by and is built anew for
// each use.
ResolvedChild Expander::spot(const pugi::xml_node& node, const Env& env, bool button) {
    ResolvedChild result = common(node, env);
    if (env.depth + 1 > MAX_DEPTH) {
        fail(fmt::format("clips nest deeper than {}", MAX_DEPTH));
    }
    // The null timeline is only a placeholder that timeline replaces at once. The filters land in
    // result.filters through the reference argument.
    auto clip = std::make_shared<ResolvedClip>(
        timeline(node, Env{env.file, env.scope, nullptr, env.depth + 1}, button, result.filters));
    result.content = Instance{std::move(clip)};
    return result;
}

ResolvedChild Expander::shape(const pugi::xml_node& node, const Env& env) {
    ResolvedChild result = common(node, env);
    result.filters = filtersOf(node, env);
    const std::string_view kind = node.name();
    // The size is read first because an ellipse's default corner depends on it: 40 by 20 gives
    // left -20 and top -10, where a rectangle gets 0 and 0. An explicit "left" or "top" replaces
    // that default.
    const double width = required(node, "width", env);
    const double height = required(node, "height", env);
    // A rectangle or box starts at its origin, an ellipse is centred on it.
    const bool centred = kind == "ellipse";
    const double left = number(node, "left", env, centred ? -width / 2 : 0);
    const double top = number(node, "top", env, centred ? -height / 2 : 0);
    // A box is bounds only, so the radius, fill and stroke below are not read for it.
    if (kind == "box") {
        result.content = Box{left, top, width, height};
        return result;
    }
    Shape shape{centred ? Shape::Kind::Ellipse : Shape::Kind::Rectangle, left, top, width, height};
    shape.radius = number(node, "radius", env, 0);
    // The fallback covers only a missing attribute; fill="none" parses to a transparent colour and
    // stays transparent.
    shape.fill = color(node, "fill", env).value_or(BLACK);
    shape.stroke = color(node, "stroke", env).value_or(NONE);
    shape.strokeWidth = number(node, "strokeWidth", env, shape.strokeWidth);
    result.content = shape;
    return result;
}

ResolvedChild Expander::text(const pugi::xml_node& node, const Env& env) {
    ResolvedChild result = common(node, env);
    result.filters = filtersOf(node, env);
    Text text;
    std::string written;
    // The text may come in several pieces when filter elements or CDATA sections break it up, so
    // the pieces are joined.
    for (const pugi::xml_node& part : node.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
            written += part.value();
        }
    }
    // Trimming comes before substitution, so it removes the layout of the XML but keeps spaces
    // that a parameter value brings in.
    text.content = m_files.substitute(syntax::trimmed(written), env.scope, env.file);
    text.width = required(node, "width", env);
    text.height = required(node, "height", env);
    text.size = number(node, "size", env, text.size);
    // common has already read "color" as the child's own colour. For text it is the colour of the
    // letters, so it moves into the content and is cleared on the child.
    text.color = result.color.value_or(BLACK);
    result.color.reset();
    static const std::map<std::string_view, Text::Align> ALIGNS = {
        {"left", Text::Align::Left}, {"center", Text::Align::Center}, {"right", Text::Align::Right}};
    if (const auto align = attribute(node, "align", env)) {
        const auto found = ALIGNS.find(*align);
        // An unknown word is an error; only a missing attribute leaves the default alignment.
        if (found == ALIGNS.end()) {
            fail(fmt::format("unknown align '{}'", *align));
        }
        text.align = found->second;
    }
    if (const auto valign = attribute(node, "valign", env)) {
        if (*valign != "top" && *valign != "middle") {
            fail(fmt::format("unknown valign '{}'", *valign));
        }
        text.valign = *valign == "top" ? Text::VAlign::Top : Text::VAlign::Middle;
    }
    text.wrap = flag(node, "wrap", env, false);
    text.leading = number(node, "leading", env, 0);
    text.outline = color(node, "outline", env).value_or(NONE);
    text.outlineWidth = number(node, "outlineWidth", env, text.outlineWidth);
    text.font = attribute(node, "font", env).value_or(text.font);
    text.shrink = flag(node, "shrink", env, false);
    result.content = std::move(text);
    return result;
}

// Starts from the defaults of the filter's kind and replaces just the values that are written. The
// element name must be in the table, because at() throws out_of_range otherwise, which element
// does not catch.
Filter Expander::filter(const pugi::xml_node& node, const Env& env) {
    static const std::map<std::string_view, Filter::Kind> KINDS = {{"glow", Filter::Kind::Glow},
                                                                   {"shadow", Filter::Kind::Shadow},
                                                                   {"blur", Filter::Kind::Blur},
                                                                   {"bevel", Filter::Kind::Bevel},
                                                                   {"grey", Filter::Kind::Grey}};
    Filter result = Filter::defaults(KINDS.at(node.name()));
    result.color = color(node, "color", env).value_or(result.color);
    result.highlight = color(node, "highlight", env).value_or(result.highlight);
    result.shadow = color(node, "shadow", env).value_or(result.shadow);
    result.alpha = number(node, "alpha", env, result.alpha);
    result.blur = number(node, "blur", env, result.blur);
    result.strength = number(node, "strength", env, result.strength);
    result.angle = number(node, "angle", env, result.angle);
    result.distance = number(node, "distance", env, result.distance);
    return result;
}

// Goes through body and not straight over the nodes, so "if", "unless" and repeats work around
// filters as they do elsewhere.
std::vector<Filter> Expander::filtersOf(const pugi::xml_node& node, const Env& env) {
    Body inside;
    body(node, env, inside);
    // The explicit move matters: a member of a local object is not moved implicitly on return, so
    // the vector would be copied.
    return std::move(inside.filters);
}

void Expander::script(const pugi::xml_node& node, const Env& env, Body& out) {
    const auto frame = attribute(node, "frame", env);
    if (!frame) {
        fail("a <script> needs its 'frame'");
    }
    // "last" is stored under END for now; finish moves it to the real frame.
    const int at = frameNamed(*frame, env);
    // Several scripts on one frame share this list, and their actions keep the order in which they
    // are written.
    auto& actions = out.scripts[at];
    for (const pugi::xml_node& inner : node.children()) {
        if (inner.type() != pugi::node_element) {
            continue;
        }
        // The inner catch makes an error point at the action itself and not at the script around
        // it.
        try {
            if (included(inner, env)) {
                actions.push_back(action(inner, env));
            }
        } catch (const std::invalid_argument& e) {
            throw m_files.error(env.file, inner, e.what());
        }
    }
}

ScriptAction Expander::action(const pugi::xml_node& node, const Env& env) {
    static const std::map<std::string_view, ScriptAction::Kind> KINDS = {
        {"stop", ScriptAction::Kind::Stop}, {"play", ScriptAction::Kind::Play}, {"goto", ScriptAction::Kind::GoTo},
        {"show", ScriptAction::Kind::Show}, {"hide", ScriptAction::Kind::Hide}, {"send", ScriptAction::Kind::Send}};
    ScriptAction result;
    result.kind = KINDS.at(node.name());
    // An attribute that is present but empty counts as missing here, unlike in required.
    const auto need = [&](const char* name) {
        auto value = attribute(node, name, env);
        if (!value || value->empty()) {
            fail(fmt::format("<{}> needs its '{}'", node.name(), name));
        }
        return *value;
    };
    switch (result.kind) {
        case ScriptAction::Kind::GoTo:
            // A target past the end means the last frame, so it does not lengthen the clip.
            result.frame = frameNamed(need("frame"), env, false);
            result.stop = flag(node, "stop", env, false);
            break;
        case ScriptAction::Kind::Show:
        case ScriptAction::Kind::Hide: {
            // `names` must be a variable, because the words are views into its text.
            const std::string names = need("child");
            for (const std::string_view name : syntax::words(names)) {
                result.children.emplace_back(name);
                // The node is kept so that finish can report an unknown child at the action that
                // names it.
                env.timeline->shown.emplace_back(std::string(name), node);
            }
            break;
        }
        case ScriptAction::Kind::Send:
            result.event = need("event");
            // Without "to" the event goes to the clip itself; "parent" is the only other target
            // accepted.
            if (const auto to = attribute(node, "to", env)) {
                if (*to != "parent") {
                    fail(fmt::format("an event goes to its clip or to 'parent', not '{}'", *to));
                }
                result.toParent = true;
            }
            break;
        case ScriptAction::Kind::Stop:
        case ScriptAction::Kind::Play:
            break;
    }
    return result;
}

// The first character decides: a digit means a number, anything else a label. So "-3" is reported
// as an unknown label and not as a bad number. Blank text goes on to syntax::integer.
int Expander::frameNamed(std::string_view text, const Env& env, bool mentioned) {
    const std::string_view word = syntax::trimmed(text);
    if (word == "last") {
        // Returned without a mention, since END is a marker and would distort the clip's length.
        return FrameSpan::END;
    }
    if (!word.empty() && !std::isdigit(static_cast<unsigned char>(word.front()))) {
        for (const FrameLabel& label : env.timeline->labels) {
            if (label.name == word) {
                return label.frame;
            }
        }
        fail(fmt::format("unknown label '{}'", word));
    }
    const int frame = syntax::integer(word, 1);
    // Labels need no mention here, because timeline made it when it read them.
    if (mentioned) {
        env.timeline->mention(frame);
    }
    return frame;
}

std::optional<std::string> Expander::attribute(const pugi::xml_node& node, const char* name, const Env& env) {
    const pugi::xml_attribute found = node.attribute(name);
    // empty() tests whether the attribute exists, not whether its value is blank. x="" therefore
    // returns an empty string, and callers such as number parse that instead of using their
    // fallback.
    if (found.empty()) {
        return std::nullopt;
    }
    return m_files.substitute(found.value(), env.scope, env.file);
}

double Expander::number(const pugi::xml_node& node, const char* name, const Env& env, double fallback) {
    const auto value = attribute(node, name, env);
    return value ? syntax::number(*value) : fallback;
}

double Expander::required(const pugi::xml_node& node, const char* name, const Env& env) {
    const auto value = attribute(node, name, env);
    if (!value) {
        fail(fmt::format("<{}> needs its '{}'", node.name(), name));
    }
    return syntax::number(*value);
}

// An empty result means the attribute is absent, while "none" comes back as a transparent colour.
// Callers rely on the difference when they apply value_or. Text that does not parse is an error.
std::optional<Color> Expander::color(const pugi::xml_node& node, const char* name, const Env& env) {
    const auto value = attribute(node, name, env);
    if (!value) {
        return std::nullopt;
    }
    const auto parsed = Color::parse(syntax::trimmed(*value));
    if (!parsed) {
        fail(fmt::format("'{}' is not a colour", *value));
    }
    return parsed;
}

// The fallback covers absence only; a value that is present goes to syntax::boolean, which has its
// own reading and does not share truthy's rules.
bool Expander::flag(const pugi::xml_node& node, const char* name, const Env& env, bool fallback) {
    const auto value = attribute(node, name, env);
    return value ? syntax::boolean(*value) : fallback;
}

} // namespace runtime::library
