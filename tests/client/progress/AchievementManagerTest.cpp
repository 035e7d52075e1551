/*
 * Performs feats and checks which trophies CAchievementManager then counts as won, queues for
 * showing, reports to analytics and writes to the save. A helper builds a small rule, fills
 * CScoreClient with a result and hands both to CSaveManager, whose saving leads to the trophy
 * check; feats that are not games are set straight on the singletons and followed by
 * checkNewAchievWin. All of this state is shared, so the table test restarts the singletons before
 * each case, while the analytics log is read from a remembered position.
 */
#include <gmock/gmock.h>

#include <functional>

#include "client/progress/CConditionsManager.hpp"
#include "client/progress/ProgressFixture.hpp"
#include "client/rules/CPlainRulesData.hpp"

namespace client {
namespace {

using ::testing::ElementsAre;

// Turns an id into the action name that analytics reports, such as achiev_1 into ACHIEV_1. The
// cast to unsigned char is needed because std::toupper is undefined for negative values other than
// EOF.
std::string upper(std::string text) {
    for (auto& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

struct AchievementManagerTest : ProgressTest {
    CAchievementManager& trophies() { return CAchievementManager::getInstance(); }
    /// One game of a rule with a 3000-point gauge (4000 for the mission).
    void game(const std::string& kind, const std::string& id, bool won, std::int32_t seconds = 30,
              std::int32_t social = 0, std::int32_t physic = 0, std::int32_t mental = 0) {
        const auto max = kind == "mission" ? "4000" : "3000";
        // CNoteRulesData wraps the rule whatever the kind is; the kind itself reaches saveGameplay
        // only as a string.
        const auto document = ruleOf("<rule id=\"" + id + "\" gauge=\"true\" maxPoint=\"" + max + "\"/>");
        played(won, seconds, social, physic, mental);
        CSaveManager::getInstance().saveGameplay(kind, CNoteRulesData(document.document_element()));
    }
    // Plays an alarm clock whose three zones have the coefficients 0.5, 1 and 1.5. The axes are
    // all -1, so the result rests on coef alone.
    void clockGame(double coef) {
        const auto document = ruleOf(R"(<rule id="alarm_clock_1"><variables><variable coefZone1="0.5"/>
            <variable coefZone2="1"/><variable coefZone3="1.5"/></variables></rule>)");
        played(true, 5, -1, -1, -1);
        // Set after played(), because played() calls start() on the score before filling it in.
        CScoreClient::getInstance().coefTime = coef;
        CSaveManager::getInstance().saveGameplay("alarm_clock", CAlarmClockRulesData(document.document_element()));
    }
    // Copies the queue without taking anything from it, so a test can look at it repeatedly as it
    // grows.
    std::vector<std::string> queued() {
        const auto& queue = trophies().newAchievWinIngame();
        return {queue.begin(), queue.end()};
    }
    // Lists the trophy actions logged since eventsBefore, in order, and checks their label on the
    // way. The log must hold at least eventsBefore entries, or the starting iterator would lie
    // past its end.
    std::vector<std::string> trophyEvents() {
        std::vector<std::string> actions;
        const auto& events = platform.analytics().events();
        for (auto at = events.begin() + static_cast<std::ptrdiff_t>(eventsBefore); at != events.end(); ++at) {
            const auto& event = *at;
            if (event.category == "TROPHIES") {
                EXPECT_EQ(event.label, "WIN");
                actions.push_back(event.action);
            }
        }
        return actions;
    }
    // Zero reads the whole log; the table test moves it forward for each case.
    std::size_t eventsBefore = 0;
};

TEST_F(AchievementManagerTest, FifteenTrophiesWithTextsInBothLanguages) {
    ASSERT_EQ(trophies().getNbAchiev(), 15);
    loadDictionary("fr");
    auto& dictionary = plime::CDictionaryManager::getInstance();
    for (int n = 1; n <= 15; ++n) {
        const auto* trophy = trophies().getAchiev("achiev_" + std::to_string(n));
        ASSERT_NE(trophy, nullptr) << n;
        EXPECT_EQ(trophy->reward, trophy->id);
        EXPECT_FALSE(trophy->conditions.empty());
        for (const char* lang : {"en", "fr"}) {
            for (const auto& key : {trophy->title, trophy->desc}) {
                // A result equal to the key is taken as a missing text. Only French is loaded in
                // this test, so English has to be loaded before its body runs.
                EXPECT_NE(dictionary.getContent(key, std::string(plime::PlimSettings::DICO_COMMON) + lang), key)
                    << lang;
            }
        }
    }
    EXPECT_EQ(trophies().getAchiev("achiev_16"), nullptr);
}

TEST_F(AchievementManagerTest, EachTrophyIsWonByItsFeatAndNotBefore) {
    struct Case {
        const char* id;
        std::function<void(AchievementManagerTest&)> almost; // all but the last step
        std::function<void(AchievementManagerTest&)> feat;
    };
    // The table ends at achiev_14, because achiev_15 is won through the others and has its own
    // test. Each pair differs as little as the feat allows: achiev_8 goes from 2999 to 3000 mental
    // points, and achiev_5 is won by a lost game that took 1 second after a won one of 2 seconds
    // did not count.
    const std::vector<Case> cases{
        {"achiev_1",
         [](auto& t) {
             // Three runner rules at the full 3000 social points are not enough while the alarm
             // clock has only reached coefficient 1; the feat adds 1.5, its highest zone.
             t.game("runner", "runner_1", true, 30, 3000);
             t.game("runner", "runner_4", true, 30, 3000);
             t.game("runner", "runner_7", true, 30, 3000);
             t.clockGame(1);
         },
         [](auto& t) { t.clockGame(1.5); }},
        {"achiev_2", [](auto& t) { t.game("mission", "mission_1", false); },
         [](auto& t) { t.game("mission", "mission_1", true); }},
        {"achiev_3",
         [](auto& t) {
             // Nine wins on one rule, then a tenth on another: wins add up over the rules of a
             // kind.
             for (int i = 0; i < 9; ++i)
                 t.game("balance", "balance_3", true);
         },
         [](auto& t) { t.game("balance", "balance_6", true); }},
        {"achiev_4",
         [](auto& t) {
             t.game("boost", "boost_2", true, 30, 3000);
             t.game("boost", "boost_5", true, 30, 3000);
             CScoreClient::getInstance().noteSlide = 19;
         },
         [](auto& t) {
             // played() comes first because it starts the score anew; the slide count is then
             // raised from 19 to 20 before the save checks it.
             t.played(true, 30, 5, 5, 5);
             CScoreClient::getInstance().noteSlide = 20;
             const auto document = t.ruleOf(R"(<rule id="note_1" gauge="true" maxPoint="3000"/>)");
             CSaveManager::getInstance().saveGameplay("note", CNoteRulesData(document.document_element()));
         }},
        {"achiev_5", [](auto& t) { t.game("miam", "miam_1", true, 2); },
         [](auto& t) { t.game("miam", "miam_4", false, 1); }},
        {"achiev_6",
         [](auto&) {
             CScoreClient::getInstance().bonusBalanceZone.emplace(std::map<std::string, std::int32_t>{{"zone1", 2}});
         },
         [](auto& t) {
             // Raises zone1 from 2 to 3. It relies on the earlier step having created the map, and
             // it calls the check by hand since no game is saved here.
             ++CScoreClient::getInstance().bonusBalanceZone->at("zone1");
             t.trophies().checkNewAchievWin(true);
         }},
        {"achiev_7",
         [](auto& t) {
             // Eight wins, and the feat is the ninth; the same rule may be repeated.
             for (int i = 0; i < 8; ++i)
                 t.game("simon", "simon_3", true);
         },
         [](auto& t) { t.game("simon", "simon_3", true); }},
        {"achiev_8", [](auto& t) { t.game("sms", "sms_2", true, 30, 0, 0, 2999); },
         [](auto& t) { t.game("sms", "sms_2", true, 30, 0, 0, 3000); }},
        {"achiev_9",
         [](auto& t) {
             t.game("start", "start_2", true);
             t.game("start", "start_5", true);
             // A lost start_8 does not complete the set of three rules; the feat wins that same
             // rule.
             t.game("start", "start_8", false);
         },
         [](auto& t) { t.game("start", "start_8", true); }},
        {"achiev_10", [](auto& t) { t.game("calm", "calm_3", true, 30, 3000, 3000, 0); },
         [](auto& t) { t.game("calm", "calm_3", true, 30, 0, 0, 3000); }},
        {"achiev_11", [](auto&) { CCtrlMyData::getInstance().nbFriends = 3; },
         [](auto& t) {
             CCtrlMyData::getInstance().nbFriends = 4;
             t.trophies().checkNewAchievWin(true);
         }},
        {"achiev_12", [](auto&) {},
         [](auto& t) {
             CCtrlMyData::getInstance().connect_fb = true;
             t.trophies().checkNewAchievWin(true);
         }},
        {"achiev_13",
         [](auto&) {
             // Eight days with three stars and day 9 with two make 26 stars. The current day stays
             // day_9, so the feat saves that day again with three and brings the total to 27.
             for (int day = 1; day <= 9; ++day) {
                 CCtrlMyData::getInstance().setCurrentDay("day_" + std::to_string(day));
                 CSaveManager::getInstance().saveDay(80000, day == 9 ? 2 : 3);
             }
         },
         [](auto&) { CSaveManager::getInstance().saveDay(81000, 3); }},
        {"achiev_14", [](auto&) {},
         [](auto& t) {
             CCtrlMyData::getInstance().showCredits = true;
             t.trophies().checkNewAchievWin(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        // Taken after the restart and before the first step, so that a trophy event logged too
        // early by the almost step would show up in the list below.
        eventsBefore = platform.analytics().events().size();
        c.almost(*this);
        EXPECT_EQ(trophies().getNbAchievWin(), 0);
        c.feat(*this);
        EXPECT_THAT(queued(), ElementsAre(c.id));
        EXPECT_THAT(trophyEvents(), ElementsAre(upper(c.id)));
        // On this temporary, operator[] yields null for an absent trophy id, so a trophy that was
        // not saved fails the comparison instead of throwing.
        EXPECT_EQ(savedData()["achievements"][c.id], true) << "won and saved";
    }
}

TEST_F(AchievementManagerTest, OneGameMayWinSeveralAndTheLastOfThemAllWinsGoldFinger) {
    // Adds eleven trophies directly, leaving 2, 8, 14 and 15 open. Those added this way do not
    // enter the queue, as the next check shows by finding achiev_14 alone.
    for (int n = 1; n <= 13; ++n) {
        if (n != 2 && n != 8) {
            trophies().addAchievWin("achiev_" + std::to_string(n));
        }
    }
    CCtrlMyData::getInstance().showCredits = true;
    trophies().checkNewAchievWin();
    EXPECT_THAT(queued(), ElementsAre("achiev_14"));
    game("mission", "mission_3", true, 30, 0, 0, 3000);
    EXPECT_THAT(queued(), ElementsAre("achiev_14", "achiev_2"));
    // This one game wins achiev_8 as the fourteenth trophy, which at once completes the set for
    // achiev_15.
    game("sms", "sms_5", true, 30, 0, 0, 3000);
    EXPECT_THAT(queued(), ElementsAre("achiev_14", "achiev_2", "achiev_8", "achiev_15"));
    EXPECT_EQ(trophies().getNbAchievWin(), 15);

    CSaveManager::getInstance().resetSave();
    EXPECT_EQ(trophies().getNbAchievWin(), 0);
    EXPECT_TRUE(queued().empty());
    CCtrlMyData::getInstance().showCredits = true;
    trophies().checkNewAchievWin(true);
    // eventsBefore is still 0 here, so the list spans the reset and achiev_14 appears twice. The
    // eleven trophies added directly are absent from it.
    EXPECT_THAT(trophyEvents(), ElementsAre("ACHIEV_14", "ACHIEV_2", "ACHIEV_8", "ACHIEV_15", "ACHIEV_14"))
        << "a reset lets a trophy be won and reported again";
}

TEST_F(AchievementManagerTest, ConditionsWithoutTheirCountOrDataFailAlone) {
    struct Case {
        const char* conditions;
        bool holds;
    };
    // Puts zone2 at 1, so the first case fails for want of a qty and not for want of data, while
    // the second, asking for 1, holds.
    CScoreClient::getInstance().bonusBalanceZone.emplace(std::map<std::string, std::int32_t>{{"zone2", 1}});
    for (const Case& c :
         {Case{R"(<condition bonusBalance="zone2"/>)", false},
          Case{R"(<condition bonusBalance="zone2" qty="1"/>)", true}, Case{R"(<condition facebook="friend"/>)", false},
          Case{R"(<condition gameplay="miam" time="5"/>)", false}, Case{R"(<condition star="0"/>)", true},
          Case{R"(<condition whatever="1"/>)", false}, Case{R"(<condition facebook="like" star="0"/>)", true}}) {
        const auto document =
            parsed(std::string("<achievement id=\"x\"><conditions>") + c.conditions + "</conditions></achievement>");
        const auto trophy = CAchievementData::parseXml(document.document_element());
        // Each document holds a single condition, and at(0) throws if parsing yields none.
        EXPECT_EQ(CConditionsManager::checkConditions(trophy.conditions.at(0)), c.holds) << c.conditions;
    }
}

} // namespace
} // namespace client
