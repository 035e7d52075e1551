#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/minigames/calm/CalmFixture.hpp"

namespace client {
namespace {

constexpr double BAND_LOW = 0.40;
constexpr double BAND_HIGH = 0.44;

// The menu covers the touch surface; under it neither the circle nor the clock moves, and no game ends.
TEST_F(CalmTest, ThePauseMenuCoversTheGameAndHoldsIt) {
    play("calm_3");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    letGo();
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*player.find("bt_empty"))) << "bt_empty is covered";
    const double before = scale();
    const std::int32_t left = secondsLeft();
    runFor(30000);
    EXPECT_EQ(ended, 0) << "no game ends while its menu is open";
    EXPECT_EQ(scale(), before);
    EXPECT_EQ(secondsLeft(), left);
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    steer(BAND_LOW, BAND_HIGH, 30000);
    ASSERT_EQ(ended, 1);
    EXPECT_TRUE(CScoreClient::getInstance().win);
}

struct CalmMenuChoiceTest : CalmTest, ::testing::WithParamInterface<Choice> {};

// With the breath loop-back on, the menu's ways out close the microphone and leave no sound and no clock.
TEST_P(CalmMenuChoiceTest, LeavesWithNoMicrophoneNoSoundAndNoClock) {
    ASSERT_NO_FATAL_FAILURE(playBy("calm_3", true));
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor(GetParam().button));
    EXPECT_FALSE(platform.microphone().loopBack()) << "the speaker is quiet under the menu";
    ASSERT_TRUE(player.tap(GetParam().button));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
    EXPECT_EQ(sent, std::vector<std::string>{GetParam().sent});
    EXPECT_EQ(platform.microphone().openRecordings(), 0);
    EXPECT_FALSE(player.find("MENU_PAUSE"));
    runFor(30000);
    EXPECT_EQ(ended, 0) << "no clock outlives the game";
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menu, CalmMenuChoiceTest, MENU_CHOICES);

// A finger held down by touch: the same ways out leave no touch sound behind.
TEST_P(CalmMenuChoiceTest, LeavesNoTouchSoundBehind) {
    play("calm_6");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    grow(true);
    ASSERT_TRUE(runUntil([&] { return playing("GREEN_TOUCH") > 0; }, 5000));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.tap(GetParam().button));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
    letGo();
    runFor(1000);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Question, Instructions, Holding, Winning, End };

void PrintTo(Moment moment, std::ostream* out) {
    constexpr const char* NAMES[] = {"Intro", "Question", "Instructions", "Holding", "Winning", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct CalmDeactivationTest : CalmTest, ::testing::WithParamInterface<Moment> {
    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Question:
                ASSERT_TRUE(player.waitFor("mic_popup/popup/bt_2"));
                break;
            case Moment::Instructions:
                ASSERT_NO_FATAL_FAILURE(answer("bt_2"));
                ASSERT_TRUE(player.waitShown("start_panel", 10000));
                break;
            case Moment::Holding:
                // A panel left alone plays out by itself, as it may have done while the game was away.
                if (player.find("start_panel")) {
                    ASSERT_NO_FATAL_FAILURE(skipPanel());
                }
                ASSERT_NO_FATAL_FAILURE(takeParts());
                breatheToPlay();
                ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
                grow(true);
                break;
            case Moment::Winning:
                ASSERT_TRUE(steerUntil(BAND_LOW, BAND_HIGH, [&] { return plays("BULLE_PHYSIC") > 0; }));
                ASSERT_EQ(ended, 0) << "the win waits 35 frames";
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended > 0; }, 30000));
                ASSERT_TRUE(player.tap("bt_next", 30000));
                ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, and still plays to its win; the
// microphone is taken only by the set-up and closed by the end.
TEST_P(CalmDeactivationTest, TheGameGoesOnToItsWin) {
    withMicrophone();
    play("calm_3");
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment == Moment::Holding; });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(platform.microphone().openRecordings(), 0);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, CalmDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Question, Moment::Instructions, Moment::Holding,
                                           Moment::Winning));

struct CalmQuestionAwayTest : CalmTest, ::testing::WithParamInterface<platform::Milliseconds> {};

// Away while the microphone question opens, at any frame of its opening, the question still answers when back.
TEST_P(CalmQuestionAwayTest, TheQuestionStillAnswers) {
    withMicrophone();
    play("calm_3");
    ASSERT_TRUE(player.waitShown("mic_popup/popup", 10000));
    runFor(GetParam());
    ASSERT_NO_FATAL_FAILURE(deactivateAndBack(false));
    ASSERT_NO_FATAL_FAILURE(answer("bt_1"));
    EXPECT_TRUE(player.waitShown("start_panel", 10000));
}

INSTANTIATE_TEST_SUITE_P(Opening, CalmQuestionAwayTest, ::testing::Values(0.0, 40.0, 120.0, 250.0, 600.0));

} // namespace
} // namespace client
