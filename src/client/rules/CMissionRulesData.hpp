#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/rules/CCommonRulesData.hpp"

namespace client {

/// A mission rule: for each circle number, the item lists its patterns name, in document order. A circle no
/// pattern names has no entry.
class CMissionRulesData final : public CCommonRulesData {
public:
    explicit CMissionRulesData(const pugi::xml_node& rule);

    std::map<std::int32_t, std::vector<std::vector<std::string>>> items;
};

} // namespace client
