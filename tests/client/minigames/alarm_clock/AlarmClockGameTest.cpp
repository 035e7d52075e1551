/*
 * Each test starts a day on the real controller, usually gets past the instruction panel, and then
 * stops the needle, opens the pause menu or lets the time run out. It judges the outcome by the
 * score singleton, the log of sounds and the list of events the controller sent. These outlast a
 * single game, so tests that play several in a row clear the events, mark where the sound log
 * begins when they count plays, and dispose each controller before the next one is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/display/TextField.hpp"
#include "runtime/raster/Image.hpp"

#include "client/minigames/alarm_clock/AlarmClockFixture.hpp"

// The alarm clock played by taps on a virtual clock: what each stop gives the day, the time-out, the needle's cues,
// the pause menu and the application's deactivation.
namespace client {
namespace {

using plime::EventGame;

// The display frames between the tap and "end_game".
constexpr platform::Milliseconds FEEDBACK_MS = 50 * 1000 / 30;

// What one stop must give. The zone is the number of the drawn clip, 1 to 5, and not the number in
// the label: zone_bof03 lies in zone 4 and zone_nulle02 in zone 5. Zones 1 and 5 are the worst, 2
// and 4 the middle ones, 3 the best.
struct Stop {
    int day;
    const char* label;
    double coefTime;
    double scaleGaugeTime;
    int zone;
    const char* zoneSound;
    const char* extroSound;
    const char* loop;
};

// Every label of the dial, each on another day's rule, so that every rule's coefficients are read too.
const Stop STOPS[] = {
    {1, "zone_nulle01", 0.05, 1.05, 1, "REVEIL_BOF", "CINE_reveil_out2", "REVEIL_ESTOMAC"},
    {2, "zone_bof01", 0.15, 1.13, 2, "REVEIL_PAS_MAL", "CINE_reveil_out1", "REVEIL_HYPOPHYSE"},
    {3, "zone_cool01", 0.2, 1.2, 3, "REVEIL_PARFAIT", "CINE_reveil_out3", "REVEIL_REINS"},
    {4, "zone_bof02", 0.13, 1.13, 4, "REVEIL_PAS_MAL", "CINE_reveil_out1", "REVEIL_INTESTIN"},
    {5, "zone_nulle02", 0.05, 1.05, 5, "REVEIL_BOF", "CINE_reveil_out2", "REVEIL_INTESTIN_LOVE"},
    {6, "zone_bof03", 0.13, 1.13, 4, "REVEIL_PAS_MAL", "CINE_reveil_out1", "REVEIL_POUMONS"},
    {7, "zone_cool03", 0.2, 1.2, 3, "REVEIL_PARFAIT", "CINE_reveil_out3", "REVEIL_CERVEAU"},
    {8, "zone_bof04", 0.1, 1.13, 2, "REVEIL_PAS_MAL", "CINE_reveil_out1", "REVEIL_THYMUS"},
    {9, "zone_nulle04", 0.04, 1.05, 1, "REVEIL_BOF", "CINE_reveil_out2", "REVEIL_OVAIRES_PROSTATE"},
};

using AlarmClockGameTest = AlarmClockTest;

TEST_F(AlarmClockGameTest, AStopInEachZoneWinsItsBonusLightsItsZoneAndPlaysItsEnding) {
    for (const Stop& stop : STOPS) {
        SCOPED_TRACE(stop.label);
        // A win left over from the stop before would make the checks on the score prove nothing.
        CScoreClient::getInstance().resetScoreDay();
        // ended() looks at the last event, so an old NEXT_GAME would end the wait below at once.
        sent.clear();
        forgetSounds();
        play(stop.day);
        skipPanel();
        EXPECT_TRUE(playing(stop.loop)) << "the day's organ rings until the tap";
        int zone = 0;
        for (const char* word : {"BOF", "PAS MAL", "PARFAIT", "PAS MAL", "BOF"}) {
            EXPECT_EQ(inDial("zone_" + std::to_string(++zone))->child<runtime::TextField>("txt")->text(), word);
        }
        ASSERT_TRUE(stopAt(stop.label));
        const auto& score = CScoreClient::getInstance();
        EXPECT_TRUE(score.win);
        EXPECT_DOUBLE_EQ(score.coefTime, stop.coefTime);
        EXPECT_DOUBLE_EQ(score.scaleGaugeTime, stop.scaleGaugeTime);
        EXPECT_EQ(score.scorePhysic_ingame, -1) << "the alarm clock scores no axis";
        EXPECT_FALSE(playing(stop.loop));
        EXPECT_EQ(plays(stop.zoneSound), 1);
        // This also lets half a second pass, in which the lit clips leave frame 1 for the checks
        // below.
        EXPECT_FALSE(needleMoves());
        for (zone = 1; zone <= 5; ++zone) {
            const bool lit = zone == stop.zone;
            EXPECT_EQ(inDial("zone_" + std::to_string(zone))->currentFrame() > 1, lit) << zone;
            EXPECT_EQ(inDial("feedback_" + std::to_string(zone))->currentFrame() > 1, lit) << zone;
        }
        player.tapAt(dial()->localToGlobal({0, 0}));
        runFor(100);
        EXPECT_EQ(plays(stop.zoneSound), 1) << "a second tap does nothing";
        // The two waits since the stop add up to about 600 ms, while 50 frames at 30 a second take
        // 1666 ms, so the ending cannot have been reported yet.
        EXPECT_EQ(sent, std::vector<std::string>{EventGame::INITIALISED}) << "the zone shows for 50 frames";
        ASSERT_TRUE(runUntil([&] { return ended(); }, 20000));
        EXPECT_EQ(plays(stop.extroSound), 1);
        EXPECT_EQ(sent.back(), EventClient::NEXT_GAME) << "no score gauge follows";
        EXPECT_FALSE(player.find("bt_next"));
        disposeLeavingNoSound();
    }
}

TEST_F(AlarmClockGameTest, TheZoneIsTakenAtTheTapNotWhenTheFingerWentDown) {
    play(7);
    skipPanel();
    const auto finger = player.press("alarm_clock_anime");
    ASSERT_TRUE(finger);
    // The finger stays down while the needle crosses a middle zone and goes on to a worst one, so
    // the label at the press, the one passed and the one at the release can be told apart.
    ASSERT_TRUE(runUntil([&] { return dial()->currentLabel() == "zone_bof02"; }));
    EXPECT_FALSE(CScoreClient::getInstance().win) << "a finger resting on the clock stops nothing";
    ASSERT_TRUE(runUntil([&] { return dial()->currentLabel() == "zone_nulle02"; }));
    player.release(*finger);
    // This is what day 7 pays for a worst zone. A stop taken under zone_bof02 would have paid
    // more, as the coefficients rise towards the best zone.
    EXPECT_DOUBLE_EQ(CScoreClient::getInstance().coefTime, 0.04);
}

TEST_F(AlarmClockGameTest, TheClockSquashesUnderTheFingerAndSpringsBackOnItsFeet) {
    play(1);
    skipPanel();
    const auto shown = dial();
    const double restX = shown->scaleX();
    const double restY = shown->scaleY();
    const double foot = shown->getBounds(nullptr).bottom();
    // Accepts any label, so the finger lifts at once; the zone does not matter here.
    ASSERT_TRUE(stopWhen([](const std::string&) { return true; }));
    runFor(40);
    EXPECT_GT(shown->scaleX(), restX);
    EXPECT_LT(shown->scaleY(), restY);
    EXPECT_NEAR(shown->getBounds(nullptr).bottom(), foot, 2) << "squashed onto the floor, not into the air";
    runFor(1000);
    // The tolerance only covers rounding: the clock must return to its rest scale and not merely
    // near it.
    EXPECT_NEAR(shown->scaleX(), restX, 1e-9);
    EXPECT_NEAR(shown->scaleY(), restY, 1e-9);
    EXPECT_NEAR(shown->getBounds(nullptr).bottom(), foot, 1);
}

TEST_F(AlarmClockGameTest, LettingTheTimeRunOutLosesWithNoBonusAndTheLateEnding) {
    play(9); // 5 seconds
    skipPanel();
    const platform::Milliseconds armed = platform.clock().now();
    ASSERT_TRUE(runUntil([&] { return ended(); }, 20000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    // The stops in the table give at least 0.04 and 1.05; a loss leaves 0 and 1.
    EXPECT_EQ(score.coefTime, 0);
    EXPECT_EQ(score.scaleGaugeTime, 1);
    EXPECT_EQ(score.time, 5);
    // The late ending is the one that a stop in a worst zone plays too, so the silent zone sounds
    // below are what tells the two apart.
    EXPECT_EQ(plays("CINE_reveil_out2"), 1);
    for (const char* zoneSound : {"REVEIL_BOF", "REVEIL_PAS_MAL", "REVEIL_PARFAIT"}) {
        EXPECT_EQ(plays(zoneSound), 0) << zoneSound;
    }
    EXPECT_EQ(sent.back(), EventClient::NEXT_GAME);
    // The span includes the ending, so it can only show that the game did not end early.
    EXPECT_GT(platform.clock().now() - armed, 5000);
    disposeLeavingNoSound();
}

struct Cues {
    int day;
    /// Stop once the wrap cue has sounded this often.
    int wraps;
    // Expected plays of the cues at the left end (frame 2), the middle (39), the right end (81)
    // and the middle on the way back (120).
    int left1, middle1, right1, middle2;
};

TEST_F(AlarmClockGameTest, TheNeedleJumpsItsSpeedAndSoundsEachCueFrameItPassesOnce) {
    // Worked by hand from frame 1: at speed 1 the clip's own advance lands on frames 2 and 120 (even frames only),
    // so they stay silent; at speed 2 the first pass ends exactly on the last frame and does not wrap.
    const Cues cases[] = {{1, 2, 0, 2, 2, 0}, {2, 1, 1, 2, 2, 2}};
    for (const Cues& cues : cases) {
        SCOPED_TRACE(cues.day);
        forgetSounds();
        play(cues.day);
        ASSERT_TRUE(player.waitShown("alarm_clock_anime"));
        // The rule's speed, which equals the day for these two, plus the one frame the clip
        // advances by itself.
        const int jump = cues.day + 1;
        std::vector<int> frames{dial()->currentFrame()};
        ASSERT_TRUE(runUntil(
            [&] {
                // The condition may be asked several times during one frame, so a frame is stored
                // only when it differs from the last.
                if (dial()->currentFrame() != frames.back()) {
                    frames.push_back(dial()->currentFrame());
                }
                return plays("AIGUILLE_REVEIL_gauche_seq02") == cues.wraps;
            },
            20000));
        for (std::size_t i = 1; i < frames.size(); ++i) {
            // The dial has 160 frames, and the modulo carries the step over the wrap: from 159 to
            // 1 gives 2 on day 1, and from 160 to 3 gives 3 on day 2.
            EXPECT_EQ((frames[i] - frames[i - 1] + 160) % 160, jump) << frames[i - 1] << " to " << frames[i];
        }
        // On day 2 the first pass runs 1, 4, 7 and so on to 160. The clip itself goes from 1 to 2,
        // so that cue stays silent. From 160 the clip returns to 1 by itself and the jump passes 2
        // and 3, which sounds the left cue once. The second pass runs 3, 6 and so on to 159, then
        // wraps and ends the wait.
        EXPECT_EQ(plays("AIGUILLE_REVEIL_gauche_seq01"), cues.left1);
        EXPECT_EQ(plays("AIGUILLE_REVEIL_milieu_seq01"), cues.middle1);
        EXPECT_EQ(plays("AIGUILLE_REVEIL_droite_seq01"), cues.right1);
        EXPECT_EQ(plays("AIGUILLE_REVEIL_milieu_seq02"), cues.middle2);
        // Day 1 shows odd frames only and never rests on 160; day 2 does, as 1 + 53 * 3 = 160.
        EXPECT_EQ(std::count(frames.begin(), frames.end(), 160) > 0, cues.day == 2);
        controller->dispose();
        sent.clear();
    }
}

TEST_F(AlarmClockGameTest, ThePauseMenuHoldsTheNeedleAndTheClockUntilContinue) {
    play(1);
    skipPanel();
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*dial())) << "the menu covers the game";
    EXPECT_FALSE(needleMoves());
    runFor(20000);
    EXPECT_FALSE(ended()) << "no time-out while the menu is open";
    ASSERT_TRUE(player.tap("continuer"));
    // The needle is asked about only after the menu has left the screen.
    ASSERT_TRUE(player.waitGone("continuer"));
    EXPECT_TRUE(needleMoves());
    ASSERT_TRUE(stopAt("zone_cool01"));
    EXPECT_DOUBLE_EQ(CScoreClient::getInstance().coefTime, 0.2);
    ASSERT_TRUE(runUntil([&] { return ended(); }, 20000));
    EXPECT_EQ(sent.back(), EventClient::NEXT_GAME);
}

TEST_F(AlarmClockGameTest, RestartAndQuitFromThePauseMenuLeaveNoSoundBehind) {
    const std::pair<const char*, const char*> choices[] = {{"recommencer", EventGame::REPLAY_GAME},
                                                           {"retour", EventGame::CLOSE_GAME}};
    for (const auto& [button, leaves] : choices) {
        SCOPED_TRACE(button);
        sent.clear();
        play(2);
        skipPanel();
        ASSERT_TRUE(player.tap("pause"));
        ASSERT_TRUE(player.tap(button));
        ASSERT_TRUE(runUntil([&] { return ended(); }));
        EXPECT_EQ(sent.back(), leaves);
        // Leaving through the menu must not count as a stop, although the needle was armed.
        EXPECT_FALSE(CScoreClient::getInstance().win);
        EXPECT_FALSE(player.find("MENU_PAUSE"));
        disposeLeavingNoSound();
    }
}

TEST_F(AlarmClockGameTest, ADeactivationDuringThePanelPausesTheSoundsOnlyAndTheTapWaitsForThePanel) {
    play(1);
    ASSERT_TRUE(player.waitShown("start_panel"));
    hub(EventGame::PAUSE_GAME);
    runFor(100);
    EXPECT_FALSE(player.find("continuer")) << "the instruction panel opens no menu";
    EXPECT_TRUE(needleMoves()) << "the needle swings on under the panel";
    hub(EventGame::RESUME_GAME);
    EXPECT_TRUE(playing("REVEIL_ESTOMAC"));
    skipPanel();
    ASSERT_TRUE(stopAt("zone_bof01"));
    EXPECT_DOUBLE_EQ(CScoreClient::getInstance().coefTime, 0.15);
}

TEST_F(AlarmClockGameTest, ADeactivationWhileTheNeedleIsArmedOpensTheMenuThatWaitsForThePlayer) {
    play(3);
    skipPanel();
    hub(EventGame::PAUSE_GAME);
    ASSERT_TRUE(player.waitFor("continuer"));
    hub(EventGame::RESUME_GAME);
    // The resume event alone must not close the menu, or the needle would run before the player is
    // ready.
    EXPECT_FALSE(needleMoves(1000)) << "the menu stays until the player answers it";
    EXPECT_TRUE(player.find("continuer"));
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    ASSERT_TRUE(stopAt("zone_cool03"));
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

TEST_F(AlarmClockGameTest, ADeactivationAfterTheTapChangesNothing) {
    play(4);
    skipPanel();
    ASSERT_TRUE(stopAt("zone_bof03"));
    const int stoppedAt = dial()->currentFrame();
    hub(EventGame::PAUSE_GAME);
    runFor(300);
    EXPECT_FALSE(player.find("continuer")) << "an ended game opens no menu";
    hub(EventGame::RESUME_GAME);
    EXPECT_EQ(dial()->currentFrame(), stoppedAt);
    EXPECT_FALSE(needleMoves());
    player.tapAt(dial()->localToGlobal({0, 0}));
    ASSERT_TRUE(runUntil([&] { return ended(); }, 20000));
    EXPECT_EQ(sent.back(), EventClient::NEXT_GAME);
    // plays() counts only starts from the beginning, so one each means that neither the resume nor
    // the second tap began the sound or the ending again.
    EXPECT_EQ(plays("REVEIL_PAS_MAL"), 1);
    EXPECT_EQ(plays("CINE_reveil_out1"), 1);
}

TEST_F(AlarmClockGameTest, TheEndingPutsTheDaysOrganInTheBed) {
    // Both days time out into the same ending, so that only the organ can tell their pictures apart.
    std::vector<runtime::Image> endings;
    for (const int day : {1, 6}) {
        sent.clear();
        play(day);
        // The view has to exist before a listener can be put on it, and the listener has to be
        // there before the ending can finish.
        ASSERT_TRUE(runUntil([&] { return controller->view() != nullptr; }));
        // The picture is taken inside the event, while the ending is still on the screen.
        controller->view()->addEventListener(EventClient::EXTRO_FINISHED, *controller,
                                             [&](runtime::Event&) { endings.push_back(platform.screen().snapshot()); });
        skipPanel();
        ASSERT_TRUE(runUntil([&] { return ended(); }, 20000));
        controller->dispose();
    }
    ASSERT_EQ(endings.size(), 2U);
    // std::tie holds references, so the names stand for the stored pictures without copying them.
    const auto& [stomach, lungs] = std::tie(endings[0], endings[1]);
    ASSERT_EQ(stomach.width(), lungs.width());
    int differing = 0;
    for (int y = 0; y < stomach.height(); ++y) {
        for (int x = 0; x < stomach.width(); ++x) {
            // A comparison adds 1 for each pixel that differs and 0 otherwise.
            differing += stomach.pixel(x, y) != lungs.pixel(x, y);
        }
    }
    EXPECT_GT(differing, 200) << "the organ in the bed is the day's";
}

// A day whose rule lacks something, and the variables that the error lines must name.
struct Broken {
    int day;
    std::vector<std::string> named;
};

struct AlarmClockBrokenRulesTest : AlarmClockTest {
    AlarmClockBrokenRulesTest() : AlarmClockTest({std::string(CLIENT_FIXTURES_DIR) + "/broken_alarm_clock"}) {}
};

TEST_F(AlarmClockBrokenRulesTest, ARuleWithoutANumberItNeedsNamesItAndLeavesAsAQuitDoes) {
    // Day 3 lacks two variables and both must be named, so the check may not stop at the first one
    // it misses.
    const Broken cases[] = {{1, {"speed"}}, {2, {"coefZone3"}}, {3, {"time", "textInstruction"}}};
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.day);
        std::vector<std::string> errors;
        // Collects the error lines that this game is expected to cause. The watch refers to a
        // local of this loop turn, so it is replaced below, before that local goes, by one that
        // fails the test on any error.
        plime::CDebug::setErrorWatch([&](std::string_view line) { errors.emplace_back(line); });
        sent.clear();
        play(broken.day);
        ASSERT_TRUE(runUntil([&] { return ended(); }));
        plime::CDebug::setErrorWatch([](std::string_view line) { ADD_FAILURE() << line; });
        // The quit is the only event: without INITIALISED the game was never put on the stage or
        // started.
        EXPECT_EQ(sent, std::vector<std::string>{EventGame::CLOSE_GAME});
        EXPECT_FALSE(player.find("alarm_clock_anime"));
        for (const std::string& name : broken.named) {
            // One and the same line must hold both the rule's id and the variable's name.
            EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
                return line.find("alarm_clock_" + std::to_string(broken.day)) != std::string::npos &&
                       line.find(name) != std::string::npos;
            })) << name;
        }
        controller->dispose();
    }
}

} // namespace
} // namespace client
