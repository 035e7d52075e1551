/*
 * Evaluates one trophy condition, a list of named texts, against the current progress.
 * checkConditions looks for the attribute that names the subject and hands mini-game and balance
 * conditions to their helpers, answering the others itself. The numbers in a condition are
 * thresholds: the helpers pair each attribute name with a stored value and a comparison. A trophy
 * needs all its conditions, but within one mini-game condition a single passing attribute is
 * enough.
 */
#include "client/progress/CConditionsManager.hpp"

#include <cstdint>
#include <functional>

#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/progress/CScoreClient.hpp"
#include "plime/tools/Convert.hpp"

namespace client {

namespace {

using Condition = CAchievementData::Condition;

/// The attribute's text as a number; nothing when the condition lacks it. A text that is no number compares false.
std::optional<double> number(const Condition& condition, const char* name) {
    // An absent attribute gives nothing rather than 0, which matters because a threshold of 0
    // would be met by any count from 0 up.
    const auto found = CConditionsManager::searchConditions(condition, name);
    if (!found) {
        return std::nullopt;
    }
    return plime::toNumber(found->second);
}

// Pairs an attribute name with the check its number must pass; the stored value is already
// captured inside holds.
struct Test {
    const char* name;
    std::function<bool(double)> holds;
};

/// At least one of the tests whose attribute the condition carries holds.
bool anyHolds(const Condition& condition, std::initializer_list<Test> tests) {
    // The attributes are alternatives: win="3" lose="5" holds after 3 wins even with no loss.
    // Requiring both takes two condition elements. A condition with none of the listed names
    // fails.
    for (const auto& test : tests) {
        const auto value = number(condition, test.name);
        if (value && test.holds(*value)) {
            return true;
        }
    }
    return false;
}

// The captured value is the player's and the argument is the condition's: with 5 stored, "3" and
// "5" hold and "6" does not.
std::function<bool(double)> atLeast(std::int32_t stored) {
    return [stored](double value) { return stored >= value; };
}
// Lower is better here, so the comparison turns round: a best time of 40 meets time="45" but not
// time="30".
std::function<bool(double)> bestTimeWithin(std::int32_t stored) {
    // No game yet (-1) is no time at all.
    return [stored](double value) { return stored >= 0 && stored <= value; };
}

// Tests the record of a single rule, where the point attributes compare with high scores.
bool checkRule(const Condition& condition, const CSaveMJData& mj) {
    return anyHolds(condition, {{"ptSocial", atLeast(mj.highScore_social)},
                                {"ptMental", atLeast(mj.highScore_mental)},
                                {"ptPhysic", atLeast(mj.highScore_physic)},
                                {"win", atLeast(mj.win)},
                                {"lose", atLeast(mj.lose)},
                                {"time", bestTimeWithin(mj.time)},
                                {"score", atLeast(mj.highScore)}});
}

// Tests the totals of a whole kind of mini-game, where the perfect attributes compare with how
// many games reached the maximum.
bool checkKind(const Condition& condition, const CSaveGameplayData& kind) {
    return anyHolds(condition, {{"perfectSocial", atLeast(kind.perfect_social)},
                                {"perfectMental", atLeast(kind.perfect_mental)},
                                {"perfectPhysic", atLeast(kind.perfect_physic)},
                                {"win", atLeast(kind.win)},
                                {"lose", atLeast(kind.lose)},
                                {"time", bestTimeWithin(kind.time)},
                                {"noteSlide", atLeast(kind.note_slide)},
                                {"zone1", atLeast(kind.alarm_clock_zone1)},
                                {"zone2", atLeast(kind.alarm_clock_zone2)},
                                {"zone3", atLeast(kind.alarm_clock_zone3)}});
}

bool checkGameplay(const Condition& condition, const std::string& kindId) {
    const auto& kinds = CSaveManager::getInstance().saveGameplays();
    if (!kinds) {
        return false;
    }
    const auto kind = kinds->find(kindId);
    if (kind == kinds->end()) {
        return false;
    }
    const auto idMJ = CConditionsManager::searchConditions(condition, "idMJ");
    // An idMJ narrows the test to that rule's record, and a rule with no record fails. Without an
    // idMJ, or while the kind has no rule records, the totals of the kind decide.
    if (idMJ && kind->second.mj && !kind->second.mj->empty()) {
        const auto mj = kind->second.mj->find(idMJ->second);
        return mj != kind->second.mj->end() && checkRule(condition, mj->second);
    }
    return checkKind(condition, kind->second);
}

bool checkBalance(const Condition& condition, const std::string& zone) {
    const auto& zones = CScoreClient::getInstance().bonusBalanceZone;
    if (!zones) {
        return false;
    }
    const auto found = zones->find(zone);
    const auto qty = number(condition, "qty");
    // The end check comes first because found may not be dereferenced otherwise. A missing qty
    // fails; qty="3" holds from a count of 3 up.
    return found != zones->end() && qty && *qty <= found->second;
}

} // namespace

std::optional<std::pair<std::string, std::string>> CConditionsManager::searchConditions(const Condition& condition,
                                                                                        const std::string& name) {
    for (const auto& pair : condition) {
        if (pair.first == name) {
            return pair;
        }
    }
    return std::nullopt;
}

// The order of the tests matters, as the first recognised subject decides: a condition with both
// "gameplay" and "star" never has its stars looked at.
bool CConditionsManager::checkConditions(const Condition& condition) {
    const auto& data = CCtrlMyData::getInstance();
    if (const auto gameplay = searchConditions(condition, "gameplay")) {
        return checkGameplay(condition, gameplay->second);
    }
    if (const auto zone = searchConditions(condition, "bonusBalance")) {
        return checkBalance(condition, zone->second);
    }
    // Any other facebook text falls through to the tests below instead of failing here.
    if (const auto facebook = searchConditions(condition, "facebook")) {
        if (facebook->second == "connect") {
            return data.connect_fb;
        }
        if (facebook->second == "friend") {
            const auto qty = number(condition, "qty");
            return qty && *qty <= data.nbFriends;
        }
    }
    if (const auto star = number(condition, "star")) {
        return *star <= data.getNbStarsWin();
    }
    if (const auto credits = searchConditions(condition, "credits"); credits && credits->second == "show") {
        return data.showCredits;
    }
    if (const auto all = searchConditions(condition, "achiev"); all && all->second == "all") {
        const auto& trophies = CAchievementManager::getInstance();
        // The trophy being tested is not recorded yet, hence the one added: with 20 trophies in
        // the file, this holds once 19 are recorded.
        return trophies.getNbAchiev() == trophies.getNbAchievWin() + 1;
    }
    // An unrecognised condition fails, which keeps its trophy from being won through the check.
    return false;
}

} // namespace client
