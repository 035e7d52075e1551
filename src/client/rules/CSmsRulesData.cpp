#include "client/rules/CSmsRulesData.hpp"

#include "client/rules/TextParse.hpp"
#include "plime/text/CDictionaryManager.hpp"

namespace client {

namespace {
// A missing variable gives no list, quietly: the game's controller names what its rule lacks.
std::vector<std::string> dictionaryList(const std::optional<std::string>& key) {
    if (!key) {
        return {};
    }
    return splitText(plime::CDictionaryManager::getInstance().getContentFromCommonDIco(*key), ";");
}
} // namespace

CSmsRulesData::CSmsRulesData(const pugi::xml_node& rule)
    : CCommonRulesData(rule), pattern(dictionaryList(variable("pattern"))), fake(dictionaryList(variable("fake"))) {}

} // namespace client
