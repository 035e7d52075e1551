#pragma once

#include <string>
#include <vector>

#include "client/rules/CCommonRulesData.hpp"

namespace client {

/// An sms rule: the texts to send and the fake ones, from the dictionary texts its variables name.
class CSmsRulesData final : public CCommonRulesData {
public:
    explicit CSmsRulesData(const pugi::xml_node& rule);

    std::vector<std::string> pattern;
    std::vector<std::string> fake;
};

} // namespace client
