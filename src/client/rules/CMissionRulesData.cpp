/*
 * Groups the split item lists by circle number; a pattern without a numeric `circle` goes under 0.
 */
#include "client/rules/CMissionRulesData.hpp"

#include "client/rules/TextParse.hpp"

namespace client {

CMissionRulesData::CMissionRulesData(const pugi::xml_node& rule) : CCommonRulesData(rule) {
    for (const auto& pattern : rule.child("patterns").children("pattern")) {
        items[intAttribute(pattern, "circle")].push_back(splitText(pattern.attribute("list").value(), ";"));
    }
}

} // namespace client
