/*
 * Reads the runner's sequence from the required variable `pattern`, cut at each ";".
 */
#include "client/rules/CRunnerRulesData.hpp"

#include "client/rules/TextParse.hpp"

namespace client {

CRunnerRulesData::CRunnerRulesData(const pugi::xml_node& rule)
    : CCommonRulesData(rule), pattern(splitText(requiredVariable("pattern"), ";")) {}

} // namespace client
