/*
 * Decodes a parsed save into a SaveSnapshot without changing the game's state, so the caller can
 * still refuse it whole. SaveSnapshot::read first checks the type of each section, then fills
 * records, zones and trophies through the helpers, and last the single values. The helpers ask the
 * rules and trophy singletons which ids are known, so what is kept depends on whether those are
 * loaded by then.
 */
#include "client/progress/SaveSnapshot.hpp"

#include <algorithm>
#include <array>

#include "client/config/Constants.hpp"
#include "client/progress/SaveFields.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/rules/TextParse.hpp"
#include "plime/debug/CDebug.hpp"

namespace client {

namespace {

// A kind missing from this list is dropped on loading, and the next save then writes the file
// without it. A new mini-game kind must be added here.
constexpr std::array KINDS{Constants::START,  Constants::ALARM_CLOCK, Constants::BOOST,  Constants::SMS,
                           Constants::RUNNER, Constants::NOTE,        Constants::MIAM,   Constants::CALM,
                           Constants::SIMON,  Constants::BALANCE,     Constants::MISSION};
// Has to match the prefix CScoreClient puts before its zone numbers.
constexpr const char* ZONE_PREFIX = "zone";

/// A day the rules know; before the rules are read, any "day_N".
bool knownDay(const std::string& id) {
    if (const auto& rules = CGameRulesManager::getInstance().data()) {
        return std::any_of(rules->days.begin(), rules->days.end(), [&](const auto& day) { return day->id == id; });
    }
    // "day_12" gives 12 and passes; "day_0" is refused. The prefix test comes first, so substr
    // never starts past the end.
    return id.starts_with("day_") && leadingInteger(id.substr(4)).value_or(0) > 0;
}

bool knownKind(const std::string& name) {
    return std::find(KINDS.begin(), KINDS.end(), name) != KINDS.end();
}

void skipped(const char* what, const std::string& name) {
    plime::CDebug::logf(plime::CDebug::TRACE_WARNING, "save: {} \"{}\" is unknown and left out", what, name);
}

/// A section that must be an object when present; false when it is something else.
bool section(const nlohmann::json& data, const char* key, const nlohmann::json*& out) {
    const auto found = data.find(key);
    // Null stands for a missing section, which is allowed and leaves its part of the snapshot
    // empty.
    out = found == data.end() ? nullptr : &*found;
    return out == nullptr || out->is_object();
}

/// Each record under its own id or name, not under the key that holds it; one the game does not know is left out.
template <class Record>
void readRecords(const nlohmann::json& values, std::map<std::string, Record>& records, const char* what,
                 std::string Record::*key, bool (*known)(const std::string&)) {
    for (const auto& value : values) {
        auto record = Record::parseObject(value);
        // A copy, because the record is moved from below while the id serves as its key.
        const std::string id = record.*key;
        if (!known(id)) {
            skipped(what, id);
            continue;
        }
        // When two entries carry the same id, the one read later replaces the earlier.
        records.insert_or_assign(id, std::move(record));
    }
}

void readZones(const nlohmann::json& zones, SaveSnapshot& snapshot) {
    for (const auto& [key, value] : zones.items()) {
        // Only the prefix is checked, not the number after it.
        if (!key.starts_with(ZONE_PREFIX)) {
            skipped("balance zone", key);
            continue;
        }
        // Made at the first accepted zone, so the map stays unset when there is none, as before
        // the first count in CScoreClient.
        if (!snapshot.bonusBalanceZone) {
            snapshot.bonusBalanceZone.emplace();
        }
        (*snapshot.bonusBalanceZone)[key] = SaveFields::readInt(zones, key.c_str());
    }
}

void readAchievements(const nlohmann::json& achievements, SaveSnapshot& snapshot) {
    const auto& trophies = CAchievementManager::getInstance();
    for (const auto& [id, value] : achievements.items()) {
        // An id the trophy file lacks would count towards the trophy for winning them all.
        if (trophies.getNbAchiev() > 0 && trophies.getAchiev(id) == nullptr) {
            skipped("trophy", id);
            continue;
        }
        // Only a won one is kept: a key that says false would still count towards winning them all.
        if (!value.is_boolean() || !value.get<bool>()) {
            continue;
        }
        // Stays unset when no won trophy is found.
        if (!snapshot.achievements) {
            snapshot.achievements.emplace();
        }
        (*snapshot.achievements)[id] = true;
    }
}

} // namespace

std::optional<SaveSnapshot> SaveSnapshot::read(const nlohmann::json& save) {
    const auto data = save.is_object() ? save.find("data") : save.end();
    // The missing-object case is tested first, so data is dereferenced only when it points to a
    // value.
    if (!save.is_object() || data == save.end() || !data->is_object()) {
        plime::CDebug::log("save: no \"data\" object", plime::CDebug::TRACE_WARNING);
        return std::nullopt;
    }
    const nlohmann::json* days = nullptr;
    const nlohmann::json* gameplays = nullptr;
    const nlohmann::json* zones = nullptr;
    const nlohmann::json* achievements = nullptr;
    const auto trackers = data->find("trackers");
    // All shapes are checked before any value is read. A section of the wrong type refuses the
    // whole save, while a bad value inside a section costs only that value or record.
    if (!section(*data, "days", days) || !section(*data, "gameplays", gameplays) ||
        !section(*data, "bonusBalanceZone", zones) || !section(*data, "achievements", achievements) ||
        (trackers != data->end() && !trackers->is_array())) {
        plime::CDebug::log("save: a section has the wrong type", plime::CDebug::TRACE_WARNING);
        return std::nullopt;
    }
    SaveSnapshot snapshot;
    if (days != nullptr) {
        readRecords(*days, snapshot.days, "day", &CSaveDayData::id, &knownDay);
    }
    if (gameplays != nullptr) {
        readRecords(*gameplays, snapshot.gameplays, "mini-game", &CSaveGameplayData::name, &knownKind);
    }
    if (zones != nullptr) {
        readZones(*zones, snapshot);
    }
    if (achievements != nullptr) {
        readAchievements(*achievements, snapshot);
    }
    snapshot.showCredits = SaveFields::readBool(*data, "showCredits");
    snapshot.connectFB = SaveFields::readBool(*data, "connectFB");
    snapshot.nbFriends = SaveFields::readInt(*data, "nbFriends");
    // Only 0 and 1 are accepted; a stored 2 reads as 0.
    snapshot.sound = SaveFields::readInt(*data, "sound", 0, {0, 1});
    // Left unset when missing or not a boolean, which differs from false: initDataPlayer then
    // keeps the current setting.
    if (const auto microphone = data->find("microphone"); microphone != data->end() && microphone->is_boolean()) {
        snapshot.microphone = microphone->get<bool>();
    }
    // Unset without the key, so that initDataPlayer leaves the analytics queue alone.
    if (trackers != data->end()) {
        snapshot.trackers = CGoogleAnalytics::entriesFrom(*trackers);
    }
    return snapshot;
}

} // namespace client
