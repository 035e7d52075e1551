/*
 * Splits each pattern's `list` on ";" and the optional variable `pair` on "_", without checking
 * that the pair has two pieces.
 */
#include "client/rules/CSimonRulesData.hpp"

#include "client/rules/TextParse.hpp"

namespace client {

CSimonRulesData::CSimonRulesData(const pugi::xml_node& rule) : CCommonRulesData(rule) {
    for (const auto& pattern : rule.child("patterns").children("pattern")) {
        patterns.push_back(splitText(pattern.attribute("list").value(), ";"));
    }
    if (const auto text = variable("pair")) {
        pair = splitText(*text, "_");
    }
}

} // namespace client
