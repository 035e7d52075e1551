/*
 * Moves the `opacity` of simple SVG shapes into `fill-opacity` or `stroke-opacity`, where a shape
 * paints with just one of the two and the result looks the same. It first checks the style rules
 * of the whole document, then whether either property might be inherited, and then tries each
 * shape that has an `opacity`. A shape that fails a test is left as it was.
 */
#include "runtime/raster/ShapeOpacity.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace runtime {
namespace {

constexpr const char* SHAPES[] = {"rect", "circle", "ellipse", "path", "line", "polyline", "polygon"};
// What would make a group of the shape or paint more than its fill and stroke.
constexpr const char* UNFOLDABLE[] = {"style",        "class",      "mask",       "filter", "clip-path",
                                      "marker-start", "marker-mid", "marker-end", "marker"};

bool isShape(const char* name) {
    for (const char* shape : SHAPES) {
        if (std::strcmp(shape, name) == 0) {
            return true;
        }
    }
    return false;
}

/// Every selector of every rule is a single class, and nothing is important.
bool rulesSelectByClassAlone(const pugi::xml_document& document) {
    // Accepts `.a` or `.cls-1`; `rect`, `#id`, `.a .b` and `.a:hover` fail and stop the folding
    // for the whole document.
    static const std::regex classOnly(R"(^\s*\.[A-Za-z_][-\w]*\s*$)");
    for (const pugi::xpath_node style : document.select_nodes("//*[local-name()='style']")) {
        const std::string text = style.node().child_value();
        if (text.find("!important") != std::string::npos || text.find('@') != std::string::npos) {
            return false;
        }
        std::size_t from = 0;
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
            const std::string selectors = text.substr(from, open - from);
            std::size_t start = 0;
            // Runs once more after the last comma: `.a,.b` tests `.a`, then finds no comma and
            // tests the rest, `.b`. An empty selector fails the match.
            for (std::size_t comma = 0; comma != std::string::npos; start = comma + 1) {
                comma = selectors.find(',', start);
                if (!std::regex_match(selectors.substr(start, comma - start), classOnly)) {
                    return false;
                }
            }
            from = text.find('}', open);
            if (from == std::string::npos) {
                return false;
            }
            ++from;
        }
    }
    return true;
}

std::optional<double> number(const char* text) {
    double value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    // The whole text must be the number, so `50%`, a leading space and the empty value of a
    // missing attribute are all refused.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

bool says(const pugi::xml_node& node, const char* attribute, std::string_view value) {
    return node.attribute(attribute).value() == value;
}

bool foldable(const pugi::xml_node& node) {
    for (const char* attribute : UNFOLDABLE) {
        if (node.attribute(attribute)) {
            return false;
        }
    }
    // With both painted, a stroke overlaps part of the fill, and fading each separately would let
    // the fill show through it. So one of them has to be `none` on the shape itself.
    return says(node, "stroke", "none") || says(node, "fill", "none");
}

/// Multiplies `attribute` by `factor`; false when its value is not a plain number.
bool multiply(pugi::xml_node& node, const char* attribute, double factor) {
    pugi::xml_attribute target = node.attribute(attribute);
    // A missing attribute counts as 1, so the factor is written as it is; a factor of 0.5 on an
    // existing 0.8 writes 0.4.
    double value = 1;
    if (target) {
        const auto known = number(target.value());
        if (!known) {
            return false;
        }
        value = *known;
    } else {
        target = node.append_attribute(attribute);
    }
    target.set_value(fmt::format("{}", value * factor).c_str());
    return true;
}

/// Something other than a shape gives it, or a rule might: a shape without its own would inherit it.
bool mayInherit(const pugi::xml_document& document, const char* property) {
    for (const pugi::xpath_node found : document.select_nodes(fmt::format("//*[@{}]", property).c_str())) {
        if (!isShape(found.node().name())) {
            return true;
        }
    }
    for (const pugi::xpath_node style : document.select_nodes("//*[local-name()='style']")) {
        // A plain text search, so a mention anywhere in a style sheet counts, even in a rule that
        // no element uses; that errs towards not folding.
        if (std::string_view(style.node().child_value()).find(property) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool fold(pugi::xml_node node, bool fillInherits, bool strokeInherits) {
    const pugi::xml_attribute opacity = node.attribute("opacity");
    const auto factor = number(opacity.value());
    if (!factor || !foldable(node)) {
        return false;
    }
    const bool ontoFill = says(node, "stroke", "none");
    const char* onto = ontoFill ? "fill-opacity" : "stroke-opacity";
    // Its own value replaces what it would inherit, so it must multiply what it has, not what it inherits.
    if (!node.attribute(onto) && (ontoFill ? fillInherits : strokeInherits)) {
        return false;
    }
    if (!multiply(node, onto, std::clamp(*factor, 0.0, 1.0))) {
        return false;
    }
    // Removed last, once the factor is stored elsewhere; removing it before a refusal would lose
    // the fade, and keeping it would apply the fade twice.
    node.remove_attribute("opacity");
    return true;
}

} // namespace

int foldShapeOpacity(pugi::xml_document& document) {
    if (!rulesSelectByClassAlone(document)) {
        return 0;
    }
    // Worked out once before the loop and still valid during it, because folding adds these
    // attributes to shapes alone, which `mayInherit` passes over.
    const bool fillInherits = mayInherit(document, "fill-opacity");
    const bool strokeInherits = mayInherit(document, "stroke-opacity");
    int folded = 0;
    for (const pugi::xpath_node found : document.select_nodes("//*[@opacity]")) {
        if (isShape(found.node().name()) && fold(found.node(), fillInherits, strokeInherits)) {
            ++folded;
        }
    }
    return folded;
}

} // namespace runtime
