#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/minigames/sms/SmsFixture.hpp"

namespace client {
namespace {

// The instruction panel keeps taps from the phone: a word tapped through it stays in its bubble.
TEST_F(SmsTest, TheInstructionPanelKeepsTapsFromThePhone) {
    play("sms_2");
    ASSERT_TRUE(player.waitShown("start_panel", 10000));
    const auto first = bubble(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(player.reachablePoint(*first)) << "the panel covers the bubbles";
    player.tapAt(first->localToGlobal({0, 0}));
    runFor(100);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(plays("TEXTO_mot_DEF_0"), 0);
}

// The pause menu covers the phone and holds the clock; no game ends under it, and after it the game goes on.
TEST_F(SmsTest, ThePauseMenuCoversThePhoneAndHoldsTheClock) {
    play("sms_5");
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    ASSERT_NO_FATAL_FAILURE(tapWords({0, 1}));
    const auto send = player.waitFor("bt_send");
    const auto word = rule->pattern.at(2);
    const auto third = bubbleOf(word);
    ASSERT_TRUE(send && third);
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(player.reachablePoint(*send)) << "the menu covers the buttons";
    EXPECT_FALSE(player.reachablePoint(*third)) << "the menu covers the bubbles";
    const std::int32_t left = secondsLeft();
    runFor((budget() + 5) * 1000);
    EXPECT_EQ(ended, 0) << "no game ends while its menu is open";
    EXPECT_EQ(secondsLeft(), left) << "the clock waits";
    EXPECT_EQ(message(), wordsAt({0, 1}));
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    ASSERT_NO_FATAL_FAILURE(tapWords({2, 3, 4, 5, 6, 7}));
    ASSERT_TRUE(player.tap("bt_send"));
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 10000));
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scoreMental_ingame, 3000);
}

struct SmsMenuChoiceTest : SmsTest, ::testing::WithParamInterface<Choice> {};

// The menu's ways out leave no sound, no clock and no judgement running.
TEST_P(SmsMenuChoiceTest, LeavesNothingRunning) {
    play("sms_8");
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    ASSERT_NO_FATAL_FAILURE(tapWords({0}));
    ASSERT_NO_FATAL_FAILURE(leaveByMenu(GetParam()));
    EXPECT_FALSE(player.find("phone"));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    expectNoClockOutlivesTheGame();
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menu, SmsMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Instructions, Composing, Sent, Judging, End };

void PrintTo(Moment moment, std::ostream* out) {
    constexpr const char* NAMES[] = {"Intro", "Instructions", "Composing", "Sent", "Judging", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct SmsDeactivationTest : SmsTest, ::testing::WithParamInterface<Moment> {
    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Instructions:
                ASSERT_NO_FATAL_FAILURE(reachPanelOrComposing());
                break;
            case Moment::Composing:
                ASSERT_NO_FATAL_FAILURE(reachComposingFromAnywhere());
                ASSERT_NO_FATAL_FAILURE(tapWords({0, 1, 2}));
                break;
            case Moment::Sent:
                ASSERT_NO_FATAL_FAILURE(tapWords({3, 4, 5}));
                ASSERT_TRUE(player.tap("bt_send"));
                break;
            case Moment::Judging:
                runFor(CGameplaySms::TIME_ANIM * 2);
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended > 0; }, 10000));
                ASSERT_TRUE(player.tap("bt_next", 30000));
                ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while the message is being written, and still
// plays to its win with every word right.
TEST_P(SmsDeactivationTest, TheGameGoesOnToItsWin) {
    play("sms_2");
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment == Moment::Composing; });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scoreMental_ingame, 3000);
    EXPECT_EQ(plays("TEXTO_bon_mot_0"), 6);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, SmsDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Instructions, Moment::Composing, Moment::Sent,
                                           Moment::Judging));

} // namespace
} // namespace client
