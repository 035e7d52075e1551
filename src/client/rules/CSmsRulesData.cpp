#include "client/rules/CSmsRulesData.hpp"

#include "client/rules/TextParse.hpp"
#include "plime/text/CDictionaryManager.hpp"

namespace client {

namespace {
std::vector<std::string> dictionaryList(const std::string& key) {
    return splitText(plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key), ";");
}
} // namespace

CSmsRulesData::CSmsRulesData(const pugi::xml_node& rule)
    : CCommonRulesData(rule),
      pattern(dictionaryList(requiredVariable("pattern"))),
      fake(dictionaryList(requiredVariable("fake"))) {}

} // namespace client
