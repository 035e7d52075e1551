/*
 * Converts a day's record to and from its JSON object in the save, with SaveFields reading each
 * value.
 */
#include "client/progress/CSaveDayData.hpp"

#include "client/progress/SaveFields.hpp"

namespace client {

CSaveDayData CSaveDayData::parseObject(const nlohmann::json& object) {
    CSaveDayData day;
    day.point = SaveFields::readInt(object, "point");
    day.stars = SaveFields::readInt(object, "stars", 0, {0, MAX_STARS});
    day.id = SaveFields::readText(object, "id").value_or(std::string());
    day.organUnlock = SaveFields::readBool(object, "organUnlock");
    // An organ unlocked in an earlier run does not dance again.
    day.organShow = day.organUnlock;
    return day;
}

nlohmann::json CSaveDayData::getObjectSave(const CSaveDayData& day) {
    // Each inner pair starts with a string, so nlohmann builds an object. organShow and highscore
    // are left out on purpose of being memory-only.
    return {{"point", day.point}, {"stars", day.stars}, {"id", day.id}, {"organUnlock", day.organUnlock}};
}

} // namespace client
