/*
 * Checks a parsed library against tables of what each element may hold and carry. A context picks
 * a table, the table's rule for an element names the context of its contents, and the checker
 * walks down the tree by that chain. The first fault ends the walk: its node goes to the caller's
 * callback, then the message is thrown. Attribute values are not read here, only names and
 * structure.
 */
#include "runtime/library/Schema.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <vector>

namespace runtime::library::schema {

namespace {

/// What may stand inside an element.
enum class Context {
    Library,
    Repeated,     // a repeat in a library: definitions only
    Timeline,     // a named clip, a button or the root
    SpotTimeline, // a clip or button written on the spot, which may also hold filters
    Container,    // a group or a mask
    Leaf,         // filters only
    Script,
    Empty,
};

// Shared by the checker and isChildAttribute(), so a name added here is accepted on child elements
// and closed to parameters at once.
constexpr std::array CHILD_ATTRIBUTES = {
    "name",       "on",   "x",     "y",     "scale", "scaleX", "scaleY",  "rotation", "skewX",   "alpha", "tint",
    "tintAmount", "ease", "cycle", "speed", "phase", "color",  "visible", "touch",    "flatten", "if",    "unless",
};

struct Rule {
    std::string_view element;
    std::vector<std::string_view> attributes;
    Context inside;
    bool child = false;         // takes the common child attributes
    // Lifts only the check for unknown names; an attribute given twice is still refused.
    bool anyAttributes = false; // arguments or fields
};

// The tables are built once, on the first call, and some are copied from earlier ones, so their
// order of declaration matters, as does the order of rules inside LIBRARY, CONTAINER and TIMELINE.
const std::vector<Rule>& rulesFor(Context context) {
    static const std::vector<Rule> LIBRARY = {
        {"include", {"path", "export"}, Context::Empty},
        {"clip", {"name", "params", "frames", "labels", "stop", "from"}, Context::Timeline},
        {"button", {"name", "params", "from"}, Context::Timeline},
        {"root", {"frames", "labels", "stop"}, Context::Timeline},
        {"record", {"name", "from"}, Context::Empty, false, true},
        {"sound", {"name", "file"}, Context::Empty},
        {"repeat", {"var", "count", "in", "index"}, Context::Repeated},
    };
    // Picked by position: clip, button, record, sound and repeat. An include or a root cannot be
    // repeated. Inserting a rule into LIBRARY shifts these indices.
    static const std::vector<Rule> REPEATED = {LIBRARY[1], LIBRARY[2], LIBRARY[4], LIBRARY[5], LIBRARY[6]};
    static const std::vector<Rule> FILTERS = {
        {"glow", {"color", "alpha", "blur", "strength"}, Context::Empty},
        {"shadow", {"color", "alpha", "blur", "strength", "angle", "distance"}, Context::Empty},
        {"blur", {"blur"}, Context::Empty},
        {"bevel", {"highlight", "shadow", "alpha", "blur", "strength", "angle", "distance"}, Context::Empty},
        {"grey", {}, Context::Empty},
    };
    static const std::vector<Rule> CONTAINER = [] {
        std::vector<Rule> rules = {
            {"child", {"use"}, Context::Leaf, true, true},
            {"group", {}, Context::Container, true},
            {"mask", {}, Context::Container, true},
            {"clip", {"frames", "labels", "stop"}, Context::SpotTimeline, true},
            {"button", {}, Context::SpotTimeline, true},
            {"rect",
             {"width", "height", "left", "top", "fill", "stroke", "strokeWidth", "radius"},
             Context::Leaf,
             true},
            {"ellipse", {"width", "height", "left", "top", "fill", "stroke", "strokeWidth"}, Context::Leaf, true},
            {"box", {"width", "height", "left", "top"}, Context::Leaf, true},
            {"text",
             {"width", "height", "size", "align", "valign", "wrap", "leading", "outline", "outlineWidth", "font",
              "shrink"},
             Context::Leaf,
             true},
            {"repeat", {"var", "count", "in", "index", "if", "unless"}, Context::Container},
        };
        // The filters must stay last, directly after repeat, because TIMELINE cuts them off by
        // count.
        rules.insert(rules.end(), FILTERS.begin(), FILTERS.end());
        return rules;
    }();
    static const std::vector<Rule> TIMELINE = [] {
        // Copies everything but the filters, which a named clip or the root cannot hold directly.
        std::vector<Rule> rules(CONTAINER.begin(), CONTAINER.end() - static_cast<long>(FILTERS.size()));
        // With the filters gone the last rule is repeat. Its contents become those of a timeline,
        // so a repeat here may also hold scripts.
        rules.back().inside = Context::Timeline;
        rules.push_back({"script", {"frame", "if", "unless"}, Context::Script});
        return rules;
    }();
    static const std::vector<Rule> SPOT_TIMELINE = [] {
        std::vector<Rule> rules = TIMELINE;
        // Script is last in TIMELINE, so the second from the end is repeat; its turns may now hold
        // filters as well.
        rules[rules.size() - 2].inside = Context::SpotTimeline;
        rules.insert(rules.end(), FILTERS.begin(), FILTERS.end());
        return rules;
    }();
    static const std::vector<Rule> SCRIPT = {
        {"stop", {}, Context::Empty},
        {"play", {}, Context::Empty},
        {"goto", {"frame", "stop"}, Context::Empty},
        {"show", {"child"}, Context::Empty},
        {"hide", {"child"}, Context::Empty},
        {"send", {"event", "to"}, Context::Empty},
    };
    static const std::vector<Rule> NONE;
    switch (context) {
        case Context::Library:
            return LIBRARY;
        case Context::Repeated:
            return REPEATED;
        case Context::Timeline:
            return TIMELINE;
        case Context::SpotTimeline:
            return SPOT_TIMELINE;
        case Context::Container:
            return CONTAINER;
        case Context::Leaf:
            return FILTERS;
        case Context::Script:
            return SCRIPT;
        case Context::Empty:
            break;
    }
    return NONE;
}

bool contains(const auto& list, std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

/// In a clip's body every element may be dropped by if or unless.
bool isBody(Context context) {
    // Script contexts count as body too, so a single action such as stop can carry if or unless.
    return context != Context::Library && context != Context::Repeated;
}

class Checker {
public:
    explicit Checker(const std::function<void(const pugi::xml_node&)>& where) : m_where(where) {}

    // Recurses together with element(): this walks the nodes inside, element() checks one and
    // comes back here for its contents.
    void contents(const pugi::xml_node& node, Context context, int depth) {
        // The library itself is depth 0 and its direct children are depth 1, so 64 levels pass and
        // an element on the 65th fails even when it is empty.
        if (depth > MAX_NESTING) {
            fail(node, fmt::format("elements nest deeper than {}", MAX_NESTING));
        }
        for (const pugi::xml_node& inner : node.children()) {
            if (inner.type() == pugi::node_pcdata || inner.type() == pugi::node_cdata) {
                // Text is judged by the element around it, and only <text> may have some. Nodes
                // that are neither text nor elements, such as comments, are passed over.
                if (std::string_view(node.name()) != "text") {
                    fail(inner, fmt::format("<{}> holds no text", node.name()));
                }
            } else if (inner.type() == pugi::node_element) {
                element(inner, context, depth);
            }
        }
    }

private:
    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const {
        // The callback must run before the throw, since the exception carries only the message and
        // not the node.
        m_where(node);
        throw std::invalid_argument(message);
    }

    void element(const pugi::xml_node& node, Context context, int depth) {
        const std::string_view name = node.name();
        const auto& rules = rulesFor(context);
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) { return r.element == name; });
        if (rule == rules.end()) {
            fail(node, fmt::format("unknown element <{}>", name));
        }
        // empty() asks whether the attribute is missing, not whether its text is blank, so from=""
        // counts as given. Inside a clip's body the attribute has no such meaning.
        const bool fromClip = !isBody(context) && !node.attribute("from").empty();
        std::set<std::string_view> seen;
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string_view key = attribute.name();
            // pugixml accepts a repeated attribute without complaint, so it has to be caught here.
            if (!seen.insert(key).second) {
                fail(node, fmt::format("attribute '{}' is given twice", key));
            }
            const bool known = contains(rule->attributes, key) || (rule->child && contains(CHILD_ATTRIBUTES, key)) ||
                               (isBody(context) && (key == "if" || key == "unless"));
            // With 'from', names outside the rule are let through.
            if (!known && !rule->anyAttributes && !fromClip) {
                fail(node, fmt::format("unknown attribute '{}' of <{}>", key, name));
            }
        }
        // Text counts as content here too, not just elements.
        if (fromClip && node.first_child()) {
            fail(node, "a clip made from another holds nothing of its own");
        }
        // Runs for childless contexts as well: Context::Empty has no rules, so whatever element
        // stands inside is reported as unknown.
        contents(node, rule->inside, depth + 1);
    }

    // Held by reference, so the function must outlive the checker; check() keeps both within one
    // call.
    const std::function<void(const pugi::xml_node&)>& m_where;
};

} // namespace

bool isChildAttribute(std::string_view name) {
    // 'use' is added by hand because it belongs to the rule of <child> alone and not to the common
    // list.
    return contains(CHILD_ATTRIBUTES, name) || name == "use";
}

// The <library> element has no rule in the tables, so its own attributes are checked here before
// the walk starts.
void check(const pugi::xml_node& library, const std::function<void(const pugi::xml_node&)>& where) {
    Checker checker(where);
    for (const pugi::xml_attribute& attribute : library.attributes()) {
        if (std::string_view(attribute.name()) != "sheet") {
            where(library);
            throw std::invalid_argument(fmt::format("unknown attribute '{}' of <library>", attribute.name()));
        }
    }
    checker.contents(library, Context::Library, 0);
}

} // namespace runtime::library::schema
