#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

namespace client {

/// A day's balance steps: distance thresholds and the bonus coefficient of each, in file order. The last step's
/// threshold is never compared; its coefficient is the one for no zone.
struct CVariablesBalance final {
    CVariablesBalance() = default;
    /// From a `variablesScore` element. With no `stepBalance` child, one step of coefficient 0 is made and an error
    /// logged, so that the score state always has a last step.
    explicit CVariablesBalance(const pugi::xml_node& variablesScore);

    std::vector<std::int32_t> arrayStep;
    std::vector<double> arrayCoef;
};

} // namespace client
