#pragma once

#include <string>
#include <vector>

#include "client/rules/CCommonRulesData.hpp"

namespace client {

/// A runner rule: the names of the props that come, in order.
class CRunnerRulesData final : public CCommonRulesData {
public:
    explicit CRunnerRulesData(const pugi::xml_node& rule);

    std::vector<std::string> pattern;
};

} // namespace client
