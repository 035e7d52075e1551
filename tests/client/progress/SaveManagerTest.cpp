/*
 * Drives progress saving from end to end: a finished day goes in through saveDay() and a finished
 * game through saveGameplay(), and the results are read back from the singletons, the saved JSON
 * and the recorded analytics events. Those singletons are shared state, so the order of steps
 * inside a test matters, and restart() comes before loadSave() wherever a new run is played. The
 * later tests feed damaged files, block the write and reset the progress. A failed restore must
 * leave the defaults, while a single bad value costs only itself.
 */
#include <gmock/gmock.h>

#include "client/progress/ProgressFixture.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "client/social/CGoogleAnalytics.hpp"

namespace client {
namespace {

using ::testing::ElementsAre;
using Event = headless::HeadlessAnalytics::Event;

struct SaveManagerTest : ProgressTest {
    CSaveManager& save() { return CSaveManager::getInstance(); }
    // saveDay() is given no day id, so the current day has to be set first; swapped, the score
    // would go to the day that was current before.
    void endDay(const char* day, std::int32_t score, std::int32_t stars) {
        CCtrlMyData::getInstance().setCurrentDay(day);
        save().saveDay(score, stars);
    }
    // The parsed document dies on return, so the record handed out must not depend on its XML
    // nodes.
    template <class Record = CNoteRulesData>
    Record rule(const std::string& xml) {
        const auto document = ruleOf(xml);
        return Record(document.document_element());
    }
    const std::vector<Event>& events() { return platform.analytics().events(); }
};

TEST_F(SaveManagerTest, DayEndsKeepTheBestAndReportEachNewStar) {
    // score and stars are one attempt's input, the rest is the state after it. Each row builds on
    // the rows above it.
    struct Case {
        std::int32_t score, stars;
        std::int32_t point, savedStars;
        bool highscore;
        std::vector<std::string> starEvents;
    };
    const std::vector<Case> replays{
        {0, 0, 0, 0, false, {}}, // a lost first try makes the record
        {36000, 1, 36000, 1, true, {"STAR_1"}},
        {20000, 1, 36000, 1, false, {}}, // lower: nothing changes
        {71000, 3, 71000, 3, true, {"STAR_2", "STAR_3"}},
        {72000, 3, 72000, 3, true, {}}, // higher, same stars
        {0, 0, 72000, 3, false, {}},    // a lost replay
    };
    for (const auto& c : replays) {
        // Marks where this attempt's events begin. A count stays valid when the vector grows,
        // which an iterator might not.
        const auto before = events().size();
        endDay("day_3", c.score, c.stars);
        const auto* day = CCtrlMyData::getInstance().getDaySave("day_3");
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->point, c.point) << c.score;
        EXPECT_EQ(day->stars, c.savedStars) << c.score;
        // The flag speaks of the latest attempt: 36000 sets it, then 20000 clears it although the
        // record of 36000 stays.
        EXPECT_EQ(day->highscore, c.highscore) << c.score;
        EXPECT_EQ(day->organUnlock, c.savedStars > 0);
        std::vector<std::string> stars;
        for (auto e = events().begin() + static_cast<std::ptrdiff_t>(before); e != events().end(); ++e) {
            EXPECT_EQ(e->category, "PLAY");
            EXPECT_EQ(e->label, "DAY_3");
            stars.push_back(e->action);
        }
        // Only stars beyond the saved count are reported: going from 1 to 3 gives STAR_2 and
        // STAR_3, another 3 gives nothing.
        EXPECT_EQ(stars, c.starEvents) << c.score;
        EXPECT_EQ(savedData()["days"]["day_3"]["point"], c.point);
    }
    endDay("day_1", 500, 1);
    endDay("day_2", 0, 0);
    // Each day counts once with its best: 3 + 1 + 0 stars, and 72000 + 500 + 0 points.
    EXPECT_EQ(CCtrlMyData::getInstance().getNbStarsWin(), 4);
    EXPECT_EQ(save().getScoreAllDay(), 72500);
    EXPECT_EQ(CCtrlMyData::getInstance().getCurrentDaySave().id, "day_2");
}

TEST_F(SaveManagerTest, GamesCountBestsPerfectsAndZones) {
    const auto runner = rule(R"(<rule id="runner_1" gauge="true" maxPoint="3000"/>)");
    // After the win flag come time, social, physic and mental; -1 stands for an axis that was not
    // scored.
    played(true, 0, 3000, -1, 1000);
    save().saveGameplay("runner", runner);
    played(false, 9, 2000, 2500, 3000);
    save().saveGameplay("runner", runner);
    const auto& kind = save().saveGameplays()->at("runner");
    EXPECT_EQ(kind.win, 1);
    EXPECT_EQ(kind.lose, 1);
    EXPECT_EQ(kind.time, 0) << "a first game of 0 s is the best time, not 'none'";
    // An axis is perfect when it reaches maxPoint, here 3000. Social does so in the first game and
    // mental in the second, even though that one was lost; 2500 on physic falls short.
    EXPECT_EQ(kind.perfect_social, 1);
    EXPECT_EQ(kind.perfect_mental, 1);
    EXPECT_EQ(kind.perfect_physic, 0);
    const auto& mj = kind.mj->at("runner_1");
    EXPECT_EQ(mj.gameplay, "runner");
    EXPECT_EQ(mj.highScore_social, 3000);
    EXPECT_EQ(mj.highScore_physic, 2500);
    EXPECT_EQ(mj.highScore_mental, 3000);
    // The best total of a single game, 2000 + 2500 + 3000 from the second one. Adding up the three
    // axis bests would give 8500.
    EXPECT_EQ(mj.highScore, 7500);
    EXPECT_EQ(mj.time, 0);

    auto& score = CScoreClient::getInstance();
    const auto clock = rule(R"(<rule id="alarm_clock_1"><variables><variable coefZone1="0.5"/>
        <variable coefZone2="1"/><variable coefZone3="1.5"/></variables></rule>)");
    // coefTime picks the zone through the rule's coefZone values: 1.5 is zone 3, 0.5 is zone 1,
    // and 0 is played as a loss. It has to be set before saveGameplay(), which does not take it as
    // an argument.
    for (const double coef : {1.5, 0.0, 1.5, 0.5}) {
        played(coef > 0, 5, -1, -1, -1);
        score.coefTime = coef;
        save().saveGameplay("alarm_clock", clock);
    }
    const auto& alarm = save().saveGameplays()->at("alarm_clock");
    EXPECT_EQ(alarm.alarm_clock_zone3, 2);
    EXPECT_EQ(alarm.alarm_clock_zone1, 1);
    EXPECT_EQ(alarm.alarm_clock_zone2, 0);
    EXPECT_EQ(alarm.lose, 1) << "a missed wake-up counts no zone but a loss";
    EXPECT_EQ(alarm.perfect_social + alarm.perfect_physic + alarm.perfect_mental, 0)
        << "no gauge: unscored axes are never perfect";

    const auto note = rule(R"(<rule id="note_1" gauge="true" maxPoint="3000"/>)");
    for (const int slides : {4, 7}) {
        played(true, 20, 10, 10, 10);
        score.noteSlide = slides;
        save().saveGameplay("note", note);
    }
    EXPECT_EQ(save().saveGameplays()->at("note").note_slide, 11);
    EXPECT_EQ(savedData()["gameplays"]["note"]["mj"]["note_1"]["win"], 2);
}

TEST_F(SaveManagerTest, ProgressComesBackWholeInTheNextRun) {
    played(true, 12, 3000, 100, 200);
    save().saveGameplay("runner", rule(R"(<rule id="runner_4" gauge="true" maxPoint="3000"/>)"));
    endDay("day_1", 71000, 3);
    auto& score = CScoreClient::getInstance();
    score.bonusBalanceZone.emplace(std::map<std::string, std::int32_t>{{"zone2", 3}});
    CAchievementManager::getInstance().addAchievWin("achiev_2");
    CCtrlMyData::getInstance().showCredits = true;
    CCtrlMyData::getInstance().nbFriends = 5;
    settings()->MUSIC_MUTE = 1;
    // Offline before the event is added, so that VISIT stays queued and gets saved. The star
    // events of day_1 came earlier and are not part of the single tracker expected after the
    // restart.
    platform.system().setConnected(false);
    CGoogleAnalytics::getInstance().addTracker("GAME", "VISIT");
    const auto written = savedData();

    restart();
    platform.microphone().setAvailable(true);
    ASSERT_TRUE(save().loadSave());
    // Saving again right after loading must reproduce the data, so a value that is written but not
    // restored shows up here. Settings are left out on both sides and checked separately below.
    auto again = nlohmann::json::parse(save().createSave()).at("data");
    again.erase("setting");
    auto expected = written;
    expected.erase("setting");
    EXPECT_EQ(again, expected);
    EXPECT_EQ(CScoreClient::getInstance().scoreAllDay, 71000);
    EXPECT_TRUE(CCtrlMyData::getInstance().getDaySave("day_1")->organShow) << "an old unlock does not dance again";
    // Only MUSIC_MUTE was set before the save, yet SOUND_MUTE is on after loading: the saved sound
    // flag reaches it too.
    EXPECT_EQ(settings()->SOUND_MUTE, 1);
    EXPECT_TRUE(settings()->MICROPHONE);
    EXPECT_EQ(CGoogleAnalytics::getInstance().arrayTracker()->size(), 1u);

    restart();
    platform.microphone().setAvailable(false);
    ASSERT_TRUE(save().loadSave());
    EXPECT_FALSE(settings()->MICROPHONE) << "the file said true but the device has none";
}

TEST_F(SaveManagerTest, BrokenSavesStartSaneAndAreKeptAside) {
    struct Case {
        const char* file;
        bool restored;
        bool keptAside;
    };
    // There are three outcomes. The empty file restores nothing and leaves nothing to keep. Text
    // that does not decode, or a container of the wrong type, fails as a whole and is kept aside.
    // wrong_values.json still counts as restored.
    for (const Case& c :
         {Case{"good.json", true, false}, Case{"empty.json", false, false}, Case{"truncated.json", false, true},
          Case{"not_json.txt", false, true}, Case{"latin1.json", false, true}, Case{"deep.json", false, true},
          Case{"deep_object.json", false, true}, Case{"no_data.json", false, true}, Case{"array.json", false, true},
          Case{"data_is_text.json", false, true}, Case{"days_is_array.json", false, true},
          Case{"trackers_is_object.json", false, true}, Case{"wrong_values.json", true, false}}) {
        SCOPED_TRACE(c.file);
        restart();
        const std::string text = fixture(c.file);
        writeSave(text);
        EXPECT_EQ(save().loadSave(), c.restored);
        const auto aside = platform.files().readDocument(savePath() + CSaveManager::ASIDE_SUFFIX);
        // An empty document counts as no copy, because the blanking below leaves one behind for
        // the next file.
        EXPECT_EQ(aside && !aside->empty(), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(*aside, text);
            // Frees the name for the next file, since a copy with content is not replaced.
            platform.files().writeDocument(savePath() + CSaveManager::ASIDE_SUFFIX, "");
        }
        if (!c.restored) {
            // A failed restore leaves every default, not half the values.
            EXPECT_FALSE(save().saveDays());
            EXPECT_FALSE(save().saveGameplays());
            EXPECT_FALSE(CCtrlMyData::getInstance().showCredits);
            EXPECT_EQ(CScoreClient::getInstance().scoreAllDay, 0);
        }
        // The menu and the agenda can read it, and the next save writes a whole new file.
        for (int day = 1; day <= 9; ++day) {
            const auto stars = CCtrlMyData::getInstance().getStarsDay("day_" + std::to_string(day));
            EXPECT_GE(stars, 0);
            EXPECT_LE(stars, 3);
        }
        EXPECT_GE(CScoreClient::getInstance().scoreAllDay, 0);
        save().saveGame();
        EXPECT_TRUE(CSaveManager::parseSave(saveText()));
    }
}

TEST_F(SaveManagerTest, ADecodedSaveThatFailsIsKeptAsideAndTheCallerGoesOn) {
    const std::string text = fixture("days_is_array.json");
    writeSave(text);
    bool called = false;
    // The text decodes, so parseSave() succeeds and the wrong type of days is found only while
    // restoring. The callback must run on failure too, or a caller that continues from it would
    // stop here.
    EXPECT_FALSE(CCtrlMyData::getInstance().initMyData(*CSaveManager::parseSave(text), [&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_FALSE(CCtrlMyData::getInstance().showCredits) << "nothing of it is restored";
    save().saveGame();
    // The main file has been written anew by now, so the first copy must have been made before
    // that. This call finds the name taken and moves on to the suffix .2.
    save().keepAside();
    EXPECT_EQ(platform.files().readDocument(savePath() + CSaveManager::ASIDE_SUFFIX), text);
    EXPECT_TRUE(platform.files().readDocument(savePath() + CSaveManager::ASIDE_SUFFIX + ".2"))
        << "an earlier copy is never replaced";
}

TEST_F(SaveManagerTest, WrongValuesTakeTheirDefaultsOneByOne) {
    writeSave(fixture("wrong_values.json"));
    platform.system().setConnected(false);
    ASSERT_TRUE(save().loadSave());
    const auto& data = CCtrlMyData::getInstance();
    struct Day {
        const char* id;
        std::int32_t point, stars;
    };
    for (const Day& d :
         {Day{"day_1", 12, 0}, Day{"day_2", 0, 0}, Day{"day_3", 0, 2}, Day{"day_4", 0, 3}, Day{"day_7", 0, 0}}) {
        // getStarsDay() also answers for a day without a record, so a 0 alone would not prove that
        // the record exists.
        ASSERT_NE(data.getDaySave(d.id), nullptr) << d.id;
        EXPECT_EQ(data.getScoreDay(d.id), d.point) << d.id;
        EXPECT_EQ(data.getStarsDay(d.id), d.stars) << d.id;
    }
    EXPECT_EQ(data.getDaySave("day_5"), nullptr);
    EXPECT_EQ(data.getDaySave("day_6"), nullptr);
    EXPECT_EQ(save().saveDays()->size(), 5u) << "the unknown day_42 is left out";
    EXPECT_FALSE(data.getDaySave("day_1")->organUnlock);
    const auto& kinds = *save().saveGameplays();
    EXPECT_FALSE(kinds.contains("chess"));
    EXPECT_EQ(kinds.at("miam").win, 0);
    EXPECT_EQ(kinds.at("miam").lose, 2);
    // A default of 0 would be wrong, as 0 is a real best time that no later game could beat.
    EXPECT_EQ(kinds.at("miam").time, -1) << "an unreadable best time is none, which the next game sets";
    EXPECT_FALSE(kinds.at("miam").mj);
    EXPECT_EQ(kinds.at("note").time, -1);
    EXPECT_EQ(kinds.at("note").note_slide, 0);
    EXPECT_EQ(kinds.at("note").mj->size(), 1u);
    EXPECT_EQ(kinds.at("note").mj->at("note_1").time, 4);
    EXPECT_EQ(CScoreClient::getInstance().bonusBalanceZone.value(),
              (std::map<std::string, std::int32_t>{{"zone1", 0}, {"zone2", 3}}));
    EXPECT_FALSE(data.showCredits);
    EXPECT_FALSE(data.connect_fb);
    EXPECT_EQ(data.nbFriends, 0);
    EXPECT_EQ(settings()->MUSIC_MUTE, 0);
    EXPECT_FALSE(settings()->MICROPHONE);
    EXPECT_FALSE(CAchievementManager::getInstance().checkAchievAlreadyWin("achiev_3"));
    EXPECT_TRUE(CAchievementManager::getInstance().checkAchievAlreadyWin("achiev_4"));
    EXPECT_EQ(CAchievementManager::getInstance().getNbAchievWin(), 1) << "only won trophies count";
    EXPECT_THAT(
        *CGoogleAnalytics::getInstance().arrayTracker(),
        ElementsAre(CGoogleAnalytics::Entry{"GAME", "VISIT", ""}, CGoogleAnalytics::Entry{"PLAY", "START", "DAY_1"}));
}

TEST_F(SaveManagerTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    endDay("day_1", 100, 1);
    // A file where the save's folder should be makes every write fail.
    const std::string folder = savePath().substr(0, savePath().rfind('/'));
    settings()->SAVE_PATH = folder + "/file/blocked";
    endDay("day_1", 200, 1);
    endDay("day_1", 300, 1);
    // Two failures in a row give one report but two log entries; only a successful write makes the
    // next failure worth reporting again.
    EXPECT_EQ(platform.system().errors().size(), 1u);
    EXPECT_EQ(takeErrors().size(), 2u) << "each failure is logged";
    EXPECT_EQ(CCtrlMyData::getInstance().getScoreDay("day_1"), 300) << "play goes on";

    settings()->SAVE_PATH = folder + "/file";
    // The 300 points stayed in memory through both failures, so a plain save with no new result
    // brings them to the file. Its success also re-arms the error report.
    save().saveGame();
    EXPECT_EQ(savedData()["days"]["day_1"]["point"], 300);
    settings()->SAVE_PATH = folder + "/file/blocked";
    save().saveGame();
    EXPECT_EQ(platform.system().errors().size(), 2u) << "a new failure after a success is news";
    takeErrors();
}

TEST_F(SaveManagerTest, ResetForgetsProgressButKeepsSettingsAndQueue) {
    endDay("day_1", 71000, 3);
    played(true, 3, 1, 1, 1);
    save().saveGameplay("miam", rule(R"(<rule id="miam_1" gauge="true" maxPoint="3000"/>)"));
    CScoreClient::getInstance().bonusBalanceZone.emplace();
    CCtrlMyData::getInstance().connect_fb = true;
    settings()->MUSIC_MUTE = 1;
    platform.system().setConnected(false);
    CGoogleAnalytics::getInstance().addTracker("PARAMETERS", "DELETE_PROGRESS");
    save().resetSave();
    const auto data = savedData();
    // Cleared sections must remain as empty objects. operator[] on a const json needs the key to
    // exist, so they cannot simply be left out.
    for (const char* key : {"days", "gameplays", "achievements", "bonusBalanceZone"}) {
        EXPECT_EQ(data[key], nlohmann::json::object()) << key;
    }
    EXPECT_EQ(data["sound"], 1);
    EXPECT_EQ(data["connectFB"], false);
    EXPECT_EQ(data["trackers"].size(), 1u);
    EXPECT_EQ(CScoreClient::getInstance().scoreAllDay, 0);
    EXPECT_EQ(CCtrlMyData::getInstance().getNbStarsWin(), 0);
}

} // namespace
} // namespace client
