/*
 * Splits the required variable `pattern`; when it is absent, one empty name results.
 */
#include "client/rules/CPatternRulesData.hpp"

#include "client/rules/TextParse.hpp"

namespace client {

CPatternRulesData::CPatternRulesData(const pugi::xml_node& rule)
    : CCommonRulesData(rule), pattern(splitText(requiredVariable("pattern"), ";")) {}

} // namespace client
