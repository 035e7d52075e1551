/*
 * Fills two parallel arrays, one threshold and one coefficient per step, which must keep the same
 * length.
 */
#include "client/rules/CVariablesBalance.hpp"

#include "client/rules/TextParse.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/tools/Convert.hpp"

namespace client {

CVariablesBalance::CVariablesBalance(const pugi::xml_node& variablesScore) {
    for (const auto& step : variablesScore.children("stepBalance")) {
        arrayStep.push_back(intAttribute(step, "point"));
        const double coef = plime::toNumber(step.attribute("coef").value());
        // NaN is the one value unequal to itself, so a coefficient that is no number becomes 0.
        arrayCoef.push_back(coef == coef ? coef : 0);
    }
    if (arrayStep.empty()) {
        plime::CDebug::log("a day has no balance step; its balance bonus is 0", plime::CDebug::TRACE_ERROR);
        arrayStep.push_back(-1);
        arrayCoef.push_back(0);
    }
}

} // namespace client
