/*
 * Loads day rules from XML through CGameRulesManager and compares the resulting day records, first
 * for the shipped file and then for small documents with gaps. Loading fills in what a day lacks
 * and logs an error for it, so the tests check the replacement values together with the number of
 * errors. Organ names depend on the dictionary in use when the rules are read.
 */
#include <gmock/gmock.h>

#include <limits>

#include "client/rules/CGameRulesManager.hpp"
#include "client/rules/RulesFixture.hpp"

namespace client {
namespace {

using ::testing::ElementsAre;

struct GameRulesTest : RulesTest {
    // The document is a temporary that ends with the statement, so the manager must have taken all
    // it needs when initRules() returns. Each call loads the rules again.
    const CGameRulesManager& shipped() {
        CGameRulesManager::getInstance().initRules(asset("MJ/gameRules.xml").document_element());
        return CGameRulesManager::getInstance();
    }
};

TEST_F(GameRulesTest, ShippedDaysHoldTheirOrgansGamesAndStars) {
    struct Case {
        std::size_t index;
        const char* id;
        const char* prefix;
        const char* organ;
        std::vector<std::string> kinds;
        std::vector<std::int32_t> stars;
    };
    const auto& rules = shipped();
    ASSERT_EQ(rules.data()->days.size(), 9u);
    // Days are addressed from 0 but numbered from 1: index 2 is day_3, with organFrame 3 and games
    // such as calm_3. Days 4 and 5 share an organ name and differ in the animation prefix.
    for (const Case& c : {
             Case{0,
                  "day_1",
                  "ESTOMAC",
                  "Stomach",
                  {"alarm_clock", "runner", "note", "miam", "mission"},
                  {1, 35000, 70000}},
             Case{2,
                  "day_3",
                  "REINS",
                  "Kidneys",
                  {"alarm_clock", "calm", "balance", "simon", "mission"},
                  {1, 39000, 75000}},
             Case{3,
                  "day_4",
                  "INTESTIN",
                  "Intestine",
                  {"alarm_clock", "runner", "miam", "note", "mission"},
                  {1, 40000, 77000}},
             Case{4,
                  "day_5",
                  "INTESTIN_LOVE",
                  "Intestine",
                  {"alarm_clock", "boost", "sms", "start", "mission"},
                  {1, 41000, 77000}},
             Case{8,
                  "day_9",
                  "OVAIRES_PROSTATE",
                  "Ovaries and prostate",
                  {"alarm_clock", "calm", "simon", "balance", "mission"},
                  {1, 45000, 80000}},
         }) {
        const auto day = rules.getDayData(c.index);
        ASSERT_TRUE(day) << c.id;
        EXPECT_EQ(day->id, c.id);
        EXPECT_EQ(day->organFrame, static_cast<std::int32_t>(c.index + 1));
        EXPECT_EQ(day->prefixOrganAnim, c.prefix);
        EXPECT_EQ(day->organName, c.organ);
        EXPECT_EQ(day->stars, c.stars);
        EXPECT_EQ(day->pointGauge, 10000);
        std::vector<std::string> kinds;
        for (const auto& mj : day->list_mj) {
            kinds.push_back(mj.gameplay);
            EXPECT_EQ(mj.id, mj.gameplay + "_" + std::to_string(c.index + 1));
        }
        EXPECT_EQ(kinds, c.kinds) << c.id;
    }
    for (const auto& day : rules.data()->days) {
        // Steps and coefficients are parallel lists: a distance up to 750 earns 3, up to 1500
        // earns 2. The closing -1 has no upper limit and earns 0, so every distance finds a step.
        EXPECT_THAT(day->variablesBalance.arrayStep, ElementsAre(750, 1500, 3000, 7000, 10000, -1));
        EXPECT_THAT(day->variablesBalance.arrayCoef, ElementsAre(3, 2, 1, 0.5, 0.25, 0));
    }
    EXPECT_FALSE(rules.getDayData(9));
}

TEST_F(GameRulesTest, OrganNamesFollowTheLanguageAndAMissingKeyShowsItself) {
    // The language has to be loaded before shipped() reads the rules, since organName is stored as
    // finished text in the day.
    loadDictionary("fr");
    EXPECT_EQ(shipped().getDayData(8)->organName, "Ovaires et prostate");
    // Stars, games and steps are complete here, so the one error counted below can only come from
    // the missing text. The key itself then serves as the name.
    const auto document = parsed(R"(<day id="day_1" nameOrgan="no_such_organ"><stars><star value="1"/>
        <star value="2"/><star value="3"/></stars><listMJ><mj id="a_1" gameplay="a"/></listMJ>
        <variablesScore><stepBalance point="-1" coef="0"/></variablesScore></day>)");
    EXPECT_EQ(CDayData(document.document_element()).organName, "no_such_organ");
    EXPECT_EQ(takeErrors().size(), 1u) << "a missing text is reported";
}

TEST_F(GameRulesTest, AShortRulesFileLogsAndStaysUsable) {
    const auto document = parsed(R"(<data><rules><days>
        <day id="day_1" organFrame="x2"><stars><star value="5"/></stars><variablesScore pointAllByCat="1e4"/></day>
        </days></rules></data>)");
    auto& rules = CGameRulesManager::getInstance();
    EXPECT_FALSE(rules.getDayData(0));
    rules.initRules(document.document_element());
    // Too few days, stars, games and steps, and no organ name: each is reported.
    EXPECT_EQ(takeErrors().size(), 5u);
    const auto day = rules.getDayData(0);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->organFrame, 0);
    // Reading the number stops at the first character that is not a digit, so 1e4 gives 1 and not
    // 10000, and x2 above gives 0.
    EXPECT_EQ(day->pointGauge, 1);
    constexpr auto never = std::numeric_limits<std::int32_t>::max();
    // Missing stars are padded with the largest 32-bit value, so a short list still has three
    // entries and does not hand out stars for low scores.
    EXPECT_THAT(day->stars, ElementsAre(5, never, never));
    EXPECT_THAT(day->variablesBalance.arrayCoef, ElementsAre(0));
}

} // namespace
} // namespace client
