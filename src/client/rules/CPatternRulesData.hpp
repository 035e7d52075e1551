#pragma once

#include <string>
#include <vector>

#include "client/rules/CCommonRulesData.hpp"

namespace client {

/// A rule whose variable `pattern` lists, split on ";", what comes in order: the runner's props, the boost's items.
class CPatternRulesData : public CCommonRulesData {
public:
    explicit CPatternRulesData(const pugi::xml_node& rule);

    std::vector<std::string> pattern;
};

} // namespace client
