#pragma once

#include "client/rules/CPatternRulesData.hpp"

namespace client {

/// A runner rule: `pattern` names what comes, in order.
class CRunnerRulesData final : public CPatternRulesData {
public:
    using CPatternRulesData::CPatternRulesData;
};

} // namespace client
