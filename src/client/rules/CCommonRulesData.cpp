/*
 * Copies one `rule` element into plain fields, a map of variables and lists of sound cues, so that
 * later lookups need no XML. The number and required-text readers all go through `variable`, which
 * tells an absent variable from an empty one.
 */
#include "client/rules/CCommonRulesData.hpp"

#include <limits>

#include "client/rules/TextParse.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/tools/Convert.hpp"

namespace client {

namespace {
constexpr const char* TRUE_TEXT = "true";

// The match is exact: "True", "1" and an absent attribute all give false.
bool isTrue(const pugi::xml_node& node, const char* name) {
    return std::string_view(node.attribute(name).value()) == TRUE_TEXT;
}
} // namespace

// `gauge` is declared before `maxPointGauge` and so is set first; `maxPoint` is read only for a
// rule with a gauge.
CCommonRulesData::CCommonRulesData(const pugi::xml_node& rule)
    : id(rule.attribute("id").value()),
      cine_swf(rule.attribute("cine_swf").value()),
      cine_intro(rule.attribute("cineIntro").value()),
      cine_win(rule.attribute("cineWin").value()),
      cine_lose(rule.attribute("cineLose").value()),
      gauge(isTrue(rule, "gauge")),
      maxPointGauge(gauge ? intAttribute(rule, "maxPoint") : 0),
      firstGame(isTrue(rule, "firstGame")) {
    // Without a `variables` child the null node has no children, and the loop does not run.
    for (const auto& element : rule.child("variables").children("variable")) {
        // The first attribute's name is the variable's name, so its place in the element matters.
        const auto attribute = element.first_attribute();
        if (!attribute) {
            plime::CDebug::logf(plime::CDebug::TRACE_WARNING, "rule {} has a variable without a name", id);
            continue;
        }
        // When a name comes twice, the last value wins.
        variables.insert_or_assign(attribute.name(), attribute.value());
    }
    for (const auto& sound : rule.child("soundCine").children("sound")) {
        soundCine[sound.attribute("cine").value()].emplace_back(sound);
    }
}

// The other fields stay; lookups then answer as if the rule had no variables.
void CCommonRulesData::dispose() {
    variables.clear();
    soundCine.clear();
}

std::optional<std::string> CCommonRulesData::variable(const std::string& name) const {
    const auto found = variables.find(name);
    if (found == variables.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::int32_t CCommonRulesData::intVariable(const std::string& name) const {
    return plime::toInt32(numberVariable(name));
}

double CCommonRulesData::numberVariable(const std::string& name) const {
    const auto text = variable(name);
    return text ? plime::toNumber(*text) : std::numeric_limits<double>::quiet_NaN();
}

std::string CCommonRulesData::requiredVariable(const std::string& name) const {
    auto text = variable(name);
    if (!text) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "rule {} lacks the variable {}", id, name);
    }
    return text.value_or(std::string());
}

} // namespace client
