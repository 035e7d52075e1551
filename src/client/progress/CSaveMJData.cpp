/*
 * Turns one rule's record into JSON and back, and folds each finished game into it. The record
 * reads its counts with SaveFields and its time with SaveTime, so a damaged field falls back
 * alone.
 */
#include "client/progress/CSaveMJData.hpp"

#include <algorithm>

#include "client/progress/SaveFields.hpp"
#include "client/progress/SaveTime.hpp"
#include "plime/tools/Convert.hpp"

namespace client {

CSaveMJData CSaveMJData::parseObject(const nlohmann::json& object) {
    CSaveMJData mj;
    mj.id = SaveFields::readText(object, "id").value_or(std::string());
    mj.gameplay = SaveFields::readText(object, "gameplay").value_or(std::string());
    mj.win = SaveFields::readInt(object, "win");
    mj.lose = SaveFields::readInt(object, "lose");
    mj.highScore_social = SaveFields::readInt(object, "highScore_social");
    mj.highScore_physic = SaveFields::readInt(object, "highScore_physic");
    mj.highScore_mental = SaveFields::readInt(object, "highScore_mental");
    mj.highScore = SaveFields::readInt(object, "highScore");
    // Not readInt: its default range starts at 0 and would turn the stored -1 (no game yet) into
    // 0.
    mj.time = SaveTime::read(object);
    return mj;
}

nlohmann::json CSaveMJData::getObjectSave(const CSaveMJData& mj) {
    return {{"id", mj.id},
            {"gameplay", mj.gameplay},
            {"win", mj.win},
            {"lose", mj.lose},
            {"highScore_social", mj.highScore_social},
            {"highScore_physic", mj.highScore_physic},
            {"highScore_mental", mj.highScore_mental},
            {"highScore", mj.highScore},
            {"time", mj.time}};
}

void CSaveMJData::record(bool won, std::int32_t seconds, std::int32_t social, std::int32_t physic,
                         std::int32_t mental) {
    // An axis that was not scored arrives as -1 and must not lower the sum: 30, -1 and 20 give 50,
    // not 49.
    social = std::max(social, 0);
    physic = std::max(physic, 0);
    mental = std::max(mental, 0);
    time = SaveTime::best(time, seconds);
    highScore_mental = std::max(highScore_mental, mental);
    highScore_physic = std::max(highScore_physic, physic);
    highScore_social = std::max(highScore_social, social);
    // One game's sum, not the sum of the three bests; added as double so that large scores cannot
    // overflow.
    highScore = std::max(highScore, plime::toInt32(static_cast<double>(social) + physic + mental));
    ++(won ? win : lose);
}

} // namespace client
