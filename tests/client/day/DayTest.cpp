/*
 * Plays days through the running game shell and checks what each ending leads to: next, retry,
 * home, quitting, or a kind of mini-game that cannot be made. Steps go through taps and waits on
 * displayed elements, while the results are read from the score, save and trophy singletons. Other
 * tests cover a sunrise that starts in the background and trophy popups over the ending screen.
 * The rules for stars and number text are tested at the end without the shell.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "client/config/Constants.hpp"
#include "client/day/CCtrlDay.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/startup/ShellFixture.hpp"
#include "client/tools/CToolsClient.hpp"
#include "plime/display/CLayerManager.hpp"

namespace client {
namespace {

struct DayTest : ShellTest {
    // The index counts from zero while the saved ids count from one: startDay(0) plays "day_1" and
    // startDay(1) plays "day_2".
    void startDay(int index) {
        launch();
        ASSERT_TRUE(reachMenu());
        openAgenda();
        // Having a parent means that the agenda is on display, not just created, and a day can be
        // chosen only then.
        ASSERT_TRUE(runUntil([&] { return game()->menuDays() && game()->menuDays()->parent(); }));
        chooseDay(index);
    }
    // The agenda has to be displayed and the day object gone, so a day that is still closing does
    // not count yet.
    bool inAgenda() { return game()->menuDays() && game()->menuDays()->parent() && !game()->day(); }
};

TEST_F(DayTest, AWonDayShowsItsStarsAndNextLeadsToTheAgendaAndTheStarsOutliveARestart) {
    startDay(0);
    EXPECT_EQ(CCtrlMyData::getInstance().currentDay(), "day_1");
    ASSERT_TRUE(player.waitShown("SOLEIL_LEVER", 2000)) << "the sunrise comes first";
    playDay(true);
    EXPECT_FALSE(player.find("ending_buttons/bt_retry"));
    // The expected stars are worked out from the score actually reached, so the test does not
    // depend on how well the day was played: 40000 points would expect 2.
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay("day_1"),
              CCtrlDay::starsFor(CScoreClient::getInstance().scoreTotal, {1, 35000, 70000}));
    ASSERT_TRUE(player.tap("ending_buttons/bt_next"));
    ASSERT_TRUE(runUntil([&] { return inAgenda(); }));

    // Read before the restart, as the value to compare with what the save gives back.
    const std::int32_t stars = CCtrlMyData::getInstance().getStarsDay("day_1");
    relaunch();
    ASSERT_TRUE(reachMenu());
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay("day_1"), stars) << "read back from the save";
}

TEST_F(DayTest, ALostDayOffersRetryWhichReplaysTheDayAndHomeLeadsToTheMenu) {
    startDay(1);
    playDay(false);
    EXPECT_FALSE(player.find("ending_buttons/bt_next"));
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay("day_2"), 0);
    ASSERT_TRUE(player.tap("ending_buttons/bt_retry"));
    ASSERT_TRUE(player.waitShown("SOLEIL_LEVER", 2000)) << "the same day from its sunrise";
    // Checked during the sunrise, before the replayed day can score, so points kept from the lost
    // attempt would show here.
    EXPECT_EQ(CScoreClient::getInstance().scoreTotal, 0);
    playDay(false);
    ASSERT_TRUE(player.tap("ending_buttons/bt_home"));
    ASSERT_TRUE(runUntil([&] { return game()->menu() && game()->menu()->parent(); }));
    EXPECT_TRUE(CCtrlMyData::getInstance().returnHome());
}

TEST_F(DayTest, QuitAndAnUnplayableKindLeaveTheDayForTheAgenda) {
    startDay(0);
    ASSERT_TRUE(player.waitShown("start_panel"));
    runFor(1000);
    // The middle of the 1400 by 768 screen.
    player.tapAt({700, 384});
    ASSERT_TRUE(player.waitGone("start_panel"));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.tap("retour"));
    ASSERT_TRUE(runUntil([&] { return inAgenda(); }));
    EXPECT_EQ(CCtrlMyData::getInstance().getDaySave("day_1"), nullptr) << "a quit saves nothing";

    watchErrors(false);
    // The lookup now yields nothing for whatever kind is asked, so the chosen day has no mini-game
    // to run and has to return to the agenda.
    CCtrlDay::setKinds([](std::string_view) { return nullptr; });
    chooseDay(0);
    ASSERT_TRUE(runUntil([&] { return inAgenda(); }));
}

// A load can end in the background; the cinematic it starts must not run the frames there.
TEST_F(DayTest, ASunriseThatStartsInTheBackgroundWaitsForTheActivationAtTheCinematicRate) {
    launch();
    ASSERT_TRUE(reachMenu());
    openAgenda();
    ASSERT_TRUE(runUntil([&] { return game()->menuDays() && game()->menuDays()->parent(); }));
    // Deactivated before the day is chosen, so that its load ends and the sunrise starts while the
    // game is in the background.
    platform.input().activate(false);
    runFor(100);
    chooseDay(0);
    ASSERT_TRUE(player.waitShown("SOLEIL_LEVER", 2000));
    runFor(2000);
    EXPECT_EQ(runtime.stage().frameRate(), 0);
    EXPECT_TRUE(player.find("SOLEIL_LEVER")) << "no frame has run the sunrise to its end";
    platform.input().activate(true);
    runFor(100);
    // Activation has to bring back the rate of the running cinematic. The normal rate follows once
    // the start panel shows.
    EXPECT_EQ(runtime.stage().frameRate(), Main::CINEMATIC_FRAME_RATE);
    ASSERT_TRUE(player.waitShown("start_panel"));
    EXPECT_EQ(runtime.stage().frameRate(), Main::FRAME_RATE);
}

TEST_F(DayTest, TrophiesWonByTheDaysSavePopUpOverTheEndOfDayScreenAndLeaveWithIt) {
    startDay(0);
    // Four trophies for the first star: their popups last longer than the screen's sequence.
    pugi::xml_document file;
    // The four rules share one condition, so a single star wins all of them at once and they have
    // to queue.
    ASSERT_TRUE(file.load_string(R"(<data><achievements>
        <achievement id="achiev_1" title="ACHIEVEMENT_GROW_UP_TITLE"><conditions><condition star="1"/></conditions></achievement>
        <achievement id="achiev_2" title="ACHIEVEMENT_GROW_UP_TITLE"><conditions><condition star="1"/></conditions></achievement>
        <achievement id="achiev_3" title="ACHIEVEMENT_GROW_UP_TITLE"><conditions><condition star="1"/></conditions></achievement>
        <achievement id="achiev_4" title="ACHIEVEMENT_GROW_UP_TITLE"><conditions><condition star="1"/></conditions></achievement>
        </achievements></data>)"));
    auto& trophies = CAchievementManager::getInstance();
    // The rules have to be in place before the day is saved. The document stays in scope until the
    // test ends, which keeps the nodes handed over here valid.
    trophies.initRules(file.document_element());
    const auto popups = plime::CLayerManager::getInstance().getLayer(Constants::LAYER_ACHIEV);

    // This day ends after two mini-games, and both are won so that it earns at least its first
    // star.
    playMiniGame(true);
    playMiniGame(true);
    ASSERT_TRUE(player.waitShown("ENDING_SCREEN"));
    EXPECT_EQ(popups->numChildren(), 1) << "the first trophy shows with the screen";
    ASSERT_TRUE(player.waitFor("ending_buttons/bt_next"));
    runFor(1000);
    // Still one popup a second later: trophies are shown one at a time and do not pile up on the
    // layer.
    ASSERT_EQ(popups->numChildren(), 1);
    ASSERT_TRUE(player.tap("ending_buttons/bt_next"));
    EXPECT_EQ(popups->numChildren(), 0) << "the popup leaves with the screen";
    EXPECT_FALSE(trophies.newAchievWinIngame().empty()) << "the others still wait";
}

TEST(DayRulesTest, StarsAndScoreTextFollowTheThresholdsAndDigitGroups) {
    const std::vector<std::int32_t> day1{1, 35000, 70000};
    // A threshold counts as soon as it is reached: 70000 gives 3 stars and 69999 only 2. The first
    // pair fixes the element type for the rest of the list.
    for (const auto& [total, stars] : {std::pair{70000, 3}, {69999, 2}, {35000, 2}, {1, 1}, {0, 0}}) {
        EXPECT_EQ(CCtrlDay::starsFor(total, day1), stars) << total;
    }
    for (const auto& [value, text] : {std::pair<std::int64_t, const char*>{0, "0"},
                                      {999, "999"},
                                      {1000, "1 000"},
                                      {35000, "35 000"},
                                      {1234567, "1 234 567"},
                                      {-1234, "-1 234"}}) {
        // Digits are grouped in threes from the right and the sign is not counted as a digit, so
        // -1234 becomes "-1 234".
        EXPECT_EQ(CToolsClient::intFormatter(value), text);
    }
}

} // namespace
} // namespace client
