#pragma once

#include "client/rules/CPatternRulesData.hpp"

namespace client {

/// A boost rule: `pattern` names what comes, in order.
class CBoostRulesData final : public CPatternRulesData {
public:
    using CPatternRulesData::CPatternRulesData;
};

} // namespace client
