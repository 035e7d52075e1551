#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/rules/CCommonRulesData.hpp"

namespace client {

/// A simon rule: its sequences in document order, and the pair of its variable `pair` ("2_6" gives "2", "6").
class CSimonRulesData final : public CCommonRulesData {
public:
    explicit CSimonRulesData(const pugi::xml_node& rule);

    std::vector<std::vector<std::string>> patterns;
    /// Unset when the rule has no `pair`.
    std::optional<std::vector<std::string>> pair;
};

} // namespace client
