/*
 * Splits the required variable `pattern` on ";"; "a;b" gives "a" and "b".
 */
#include "client/rules/CBoostRulesData.hpp"

#include "client/rules/TextParse.hpp"

namespace client {

CBoostRulesData::CBoostRulesData(const pugi::xml_node& rule)
    : CCommonRulesData(rule), pattern(splitText(requiredVariable("pattern"), ";")) {}

} // namespace client
