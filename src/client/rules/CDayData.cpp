/*
 * Reads one `day` element into plain data: its organ, mini-games, star thresholds and balance
 * steps. Faults in the list lengths are logged and the day is still built, so loading goes on.
 */
#include "client/rules/CDayData.hpp"

#include <limits>

#include "client/rules/TextParse.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/text/CDictionaryManager.hpp"

namespace client {

CDayData::CDayData(const pugi::xml_node& day)
    : id(day.attribute("id").value()),
      organFrame(intAttribute(day, "organFrame")),
      organName(plime::CDictionaryManager::getInstance().getContentFromCommonDIco(day.attribute("nameOrgan").value())),
      prefixOrganAnim(day.attribute("prefixOrganAnim").value()),
      variablesBalance(day.child("variablesScore")),
      pointGauge(intAttribute(day.child("variablesScore"), "pointAllByCat")) {
    for (const auto& mj : day.child("listMJ").children("mj")) {
        list_mj.push_back({mj.attribute("id").value(), mj.attribute("gameplay").value()});
    }
    for (const auto& star : day.child("stars").children("star")) {
        stars.push_back(intAttribute(star, "value"));
    }
    // The log comes before the padding, since it reports how many stars were read. With 100 and
    // 200 alone, the third threshold becomes the largest 32-bit integer.
    if (stars.size() < STAR_COUNT) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "day {} has {} stars of {}; the missing ones cannot be won", id,
                            stars.size(), STAR_COUNT);
        stars.resize(STAR_COUNT, std::numeric_limits<std::int32_t>::max());
    }
    // The day is kept with an empty list, so code that picks a mini-game must expect none.
    if (list_mj.empty()) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "day {} has no mini-game", id);
    }
}

} // namespace client
