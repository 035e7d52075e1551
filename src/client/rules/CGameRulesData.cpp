/*
 * Builds one shared, constant CDayData for each `day` element, in file order, which makes a day's
 * place in the file its index.
 */
#include "client/rules/CGameRulesData.hpp"

#include "plime/debug/CDebug.hpp"

namespace client {

CGameRulesData::CGameRulesData(const pugi::xml_node& rules) {
    for (const auto& day : rules.child("days").children("day")) {
        days.push_back(std::make_shared<const CDayData>(day));
    }
    if (days.size() < DAY_COUNT) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "the game rules hold {} days of {}", days.size(), DAY_COUNT);
    }
}

} // namespace client
