#pragma once

#include <string>
#include <vector>

#include "client/rules/CCommonRulesData.hpp"

namespace client {

/// A boost rule: the names of the items that come, in order.
class CBoostRulesData final : public CCommonRulesData {
public:
    explicit CBoostRulesData(const pugi::xml_node& rule);

    std::vector<std::string> pattern;
};

} // namespace client
