/*
 * Holds the running totals of one kind of mini-game and the records of its rules. After a game,
 * recordGame reads the result from CScoreClient, updates the totals and passes the same result to
 * the rule's record through saveMJ. parseObject and getObjectSave carry both levels between memory
 * and the save, so a new saved field has to be added to both.
 */
#include "client/progress/CSaveGameplayData.hpp"

#include "client/config/Constants.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/progress/SaveFields.hpp"
#include "client/progress/SaveTime.hpp"
#include "plime/tools/Convert.hpp"

namespace client {

CSaveGameplayData CSaveGameplayData::parseObject(const nlohmann::json& object) {
    CSaveGameplayData kind;
    kind.name = SaveFields::readText(object, "name").value_or(std::string());
    kind.win = SaveFields::readInt(object, "win");
    kind.lose = SaveFields::readInt(object, "lose");
    kind.perfect_social = SaveFields::readInt(object, "perfect_social");
    kind.perfect_physic = SaveFields::readInt(object, "perfect_physic");
    kind.perfect_mental = SaveFields::readInt(object, "perfect_mental");
    kind.time = SaveTime::read(object);
    kind.note_slide = SaveFields::readInt(object, "note_slide");
    kind.alarm_clock_zone1 = SaveFields::readInt(object, "alarm_clock_zone1");
    kind.alarm_clock_zone2 = SaveFields::readInt(object, "alarm_clock_zone2");
    kind.alarm_clock_zone3 = SaveFields::readInt(object, "alarm_clock_zone3");
    if (const auto* rules = SaveFields::readObject(object, "mj")) {
        // Only the values are visited: each rule is stored under its own id, not under its key in
        // the file. If two carry the same id, the later one replaces the earlier.
        for (const auto& value : *rules) {
            auto rule = CSaveMJData::parseObject(value);
            // Without an id the rule has no key to be stored under.
            if (rule.id.empty()) {
                continue;
            }
            // Created at the first usable rule, so mj stays unset when there is none.
            if (!kind.mj) {
                kind.mj.emplace();
            }
            kind.mj->insert_or_assign(rule.id, std::move(rule));
        }
    }
    return kind;
}

nlohmann::json CSaveGameplayData::getObjectSave(const CSaveGameplayData& gameplay) {
    // Explicitly an object, since a default json value is null; an unset mj is thus written as {}
    // and reads back as unset.
    auto rules = nlohmann::json::object();
    if (gameplay.mj) {
        for (const auto& [id, rule] : *gameplay.mj) {
            rules[id] = CSaveMJData::getObjectSave(rule);
        }
    }
    return {{"name", gameplay.name},
            {"win", gameplay.win},
            {"lose", gameplay.lose},
            {"perfect_social", gameplay.perfect_social},
            {"perfect_physic", gameplay.perfect_physic},
            {"perfect_mental", gameplay.perfect_mental},
            {"time", gameplay.time},
            {"mj", rules},
            {"note_slide", gameplay.note_slide},
            {"alarm_clock_zone1", gameplay.alarm_clock_zone1},
            {"alarm_clock_zone2", gameplay.alarm_clock_zone2},
            {"alarm_clock_zone3", gameplay.alarm_clock_zone3}};
}

// The score singleton must still hold the finished game's result, and name must already be set, as
// it selects the extra counters and labels the rule's record.
void CSaveGameplayData::recordGame(const CCommonRulesData& rule) {
    const auto& score = CScoreClient::getInstance();
    if (name == Constants::ALARM_CLOCK) {
        std::int32_t* const zones[] = {&alarm_clock_zone1, &alarm_clock_zone2, &alarm_clock_zone3};
        const char* const keys[] = {"coefZone1", "coefZone2", "coefZone3"};
        for (std::size_t i = 0; i < std::size(zones); ++i) {
            // A missed wake-up leaves the coefficient at 0, which no zone has.
            if (rule.numberVariable(keys[i]) == score.coefTime) {
                // A coefTime equal to the rule's coefZone2 adds one to alarm_clock_zone2. The loop
                // stops there, so one game counts for one zone at most, even if two zones share a
                // coefficient.
                ++*zones[i];
                break;
            }
        }
    }
    if (name == Constants::NOTE) {
        // Added as doubles, so the sum cannot overflow a 32-bit integer before toInt32 converts
        // it.
        note_slide = plime::toInt32(static_cast<double>(note_slide) + score.noteSlide);
    }
    time = SaveTime::best(time, score.time);
    // The conditional yields the counter itself, so exactly one of win and lose goes up per game.
    ++(score.win ? win : lose);
    // An axis the game does not score holds -1, and a rule without a gauge has no maximum to reach.
    const auto perfect = [&](std::int32_t points, std::int32_t& count) {
        if (rule.maxPointGauge > 0 && points == rule.maxPointGauge) {
            ++count;
        }
    };
    // Each axis is compared with the same maximum: with a gauge of 100, 100 points count and 99 do
    // not. One game can raise several of these counters.
    perfect(score.scoreMental_ingame, perfect_mental);
    perfect(score.scorePhysic_ingame, perfect_physic);
    perfect(score.scoreSocial_ingame, perfect_social);
    saveMJ(name, rule);
}

void CSaveGameplayData::saveMJ(const std::string& kind, const CCommonRulesData& rule) {
    const auto& score = CScoreClient::getInstance();
    if (!mj) {
        mj.emplace();
    }
    // try_emplace leaves an existing record untouched, so its earlier results survive; only a new
    // one needs its id and kind filled in.
    auto [found, made] = mj->try_emplace(rule.id);
    if (made) {
        found->second.id = rule.id;
        found->second.gameplay = kind;
    }
    // The points go in the order social, physic, mental, unlike the calls in recordGame; check
    // that order when changing either.
    found->second.record(score.win, score.time, score.scoreSocial_ingame, score.scorePhysic_ingame,
                         score.scoreMental_ingame);
}

} // namespace client
