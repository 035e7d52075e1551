#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/minigames/simon/SimonFixture.hpp"

// The sequence game interrupted: the pause menu, its ways out, deactivations, and rules that cannot be played.
namespace client {
namespace {

TEST_F(SimonTest, ThePauseMenuCoversTheTurnAndHoldsTheClock) {
    ASSERT_NO_FATAL_FAILURE(reachDemonstration("simon_6"));
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    ASSERT_NO_FATAL_FAILURE(tapCharacter(step(0)));
    runFor(1100);
    const std::int32_t left = secondsLeft();
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    EXPECT_FALSE(view().buttonsArmed());
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(player.reachablePoint(*player.find("bt_" + std::to_string(n)))) << n << " is covered";
    }
    runFor((rule->intVariable("time") + 5) * 1000);
    EXPECT_FALSE(ended) << "no game ends while its menu is open";
    EXPECT_EQ(secondsLeft(), left);
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    EXPECT_TRUE(view().buttonsArmed()) << "the turn goes on where it was";
    ASSERT_NO_FATAL_FAILURE(tapSteps(1, view().sequence().size()));
    ASSERT_TRUE(runUntil([&] { return ended; }, 5000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().scoreMental_ingame, 325 * (10 - 1)) << "the second before the menu";
}

// Under the menu the demonstration plays on without a sound, and the turn that falls due begins at the resume.
TEST_F(SimonTest, UnderTheMenuTheDemonstrationGoesOnSilentlyAndTheTurnWaits) {
    ASSERT_NO_FATAL_FAILURE(reachDemonstration("simon_3"));
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.waitFor("continuer"));
    const int voices = plays("SIMON_Foot_");
    runFor(6000);
    EXPECT_EQ(plays("SIMON_Foot_"), voices) << "no voice sings under the menu";
    EXPECT_FALSE(view().buttonsArmed());
    EXPECT_EQ(secondsLeft(), 12);
    ASSERT_TRUE(player.tap("continuer"));
    ASSERT_TRUE(player.waitGone("continuer"));
    EXPECT_TRUE(view().buttonsArmed());
    runFor(1100);
    ASSERT_NO_FATAL_FAILURE(tapSequence());
    ASSERT_TRUE(runUntil([&] { return ended; }, 5000));
    EXPECT_EQ(CScoreClient::getInstance().scoreMental_ingame, 245 * 11);
}

struct SimonMenuChoiceTest : SimonTest, ::testing::WithParamInterface<Choice> {};

// Right after a mistake, with the error sound, the lowered music and every character reeling, the menu's way out
// leaves no sound, no clock and no replay behind.
TEST_P(SimonMenuChoiceTest, LeavesWithNoSoundNoClockAndNoReplay) {
    ASSERT_NO_FATAL_FAILURE(reachDemonstration("simon_9"));
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    ASSERT_NO_FATAL_FAILURE(missAt(0));
    EXPECT_EQ(playing("SIMON_Disco_ERREUR"), 1);
    ASSERT_TRUE(player.tap("pause"));
    ASSERT_TRUE(player.tap(GetParam().button));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
    EXPECT_EQ(sent, std::vector<std::string>{GetParam().sent});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
    const int voices = plays("SIMON_Disco_");
    runFor(20000);
    EXPECT_EQ(ended, 0) << "no clock outlives the game";
    EXPECT_EQ(plays("SIMON_Disco_"), voices) << "no demonstration outlives the game";
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menu, SimonMenuChoiceTest, MENU_CHOICES);

/// The steps of one game, in order; a deactivation comes after the step named.
enum class Moment { Intro, Instructions, Demonstration, Turn, Mistake, Won, End };

void PrintTo(Moment moment, std::ostream* out) {
    constexpr const char* NAMES[] = {"Intro", "Instructions", "Demonstration", "Turn", "Mistake", "Won", "End"};
    *out << NAMES[static_cast<int>(moment)];
}

struct SimonDeactivationTest : SimonTest, ::testing::WithParamInterface<Moment> {
    void reach(Moment moment) {
        switch (moment) {
            case Moment::Intro:
                runFor(500);
                break;
            case Moment::Instructions:
                // The HUD comes with the panel, which a long deactivation may have let play out.
                ASSERT_TRUE(runUntil([&] { return player.find("start_panel") || player.find("jauge_anime"); }, 10000));
                break;
            case Moment::Demonstration:
                if (player.find("start_panel")) {
                    ASSERT_NO_FATAL_FAILURE(skipPanel());
                }
                ASSERT_TRUE(player.waitGone("start_panel"));
                runFor(300);
                break;
            case Moment::Turn:
                ASSERT_NO_FATAL_FAILURE(waitTurn());
                break;
            case Moment::Mistake:
                ASSERT_NO_FATAL_FAILURE(missAt(1));
                break;
            case Moment::Won:
                ASSERT_NO_FATAL_FAILURE(waitTurn());
                ASSERT_NO_FATAL_FAILURE(tapSequence());
                break;
            case Moment::End:
                ASSERT_TRUE(runUntil([&] { return ended; }, 5000));
                ASSERT_NO_FATAL_FAILURE(leaveScoreGauge());
                break;
        }
    }
};

// Deactivated at any moment and back, the game opens its menu only while it runs, and still plays to its win.
TEST_P(SimonDeactivationTest, TheGameGoesOnToItsWin) {
    play("simon_3");
    deactivateAt(
        GetParam(), Moment::End, [this](Moment moment) { reach(moment); },
        [](Moment moment) { return moment >= Moment::Demonstration && moment <= Moment::Mistake; });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(CScoreClient::getInstance().scoreSocial_ingame, 2850);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, SimonDeactivationTest,
                         ::testing::Values(Moment::Intro, Moment::Instructions, Moment::Demonstration, Moment::Turn,
                                           Moment::Mistake, Moment::Won));

constexpr const char* SEQUENCES = R"(<patterns><pattern list="1;2;3"/></patterns>)";

/// A playable rule less the variable that `drop` names, with `extra` added to its variables and `patterns` after
/// them.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {},
                     const std::string& patterns = SEQUENCES) {
    std::string rule = ruleWithout(
        id,
        {R"(time="12")", R"(textInstruction="MJ_SIMON_INSTRUCTIONS")", R"(nbPersosActive="4")", R"(bg="GAME_1")",
         R"(speedSequence="16")", R"(textPlay="SIMON_PLAYER_PLAY")", R"(textLose="SIMON_PLAYER_LOSE")",
         R"(maxSocial="3000")", R"(malusSocial="150")", R"(pointBySecondMental="245")", R"(pointMaxMental="3000")"},
        drop, extra);
    return rule.insert(rule.size() - std::string_view("</rule>").size(), patterns);
}

struct SimonBadRulesTest : SimonTest, ::testing::WithParamInterface<BadRule> {
    SimonBadRulesTest()
        : SimonTest(foldersWithRules(
              "simon", "mj_simon.clips",
              ruleLess("no_count", "nbPersosActive") + ruleLess("no_scene", "bg") +
                  ruleLess("no_play_text", "textPlay") +
                  ruleLess("words", "malusSocial", R"(<variable malusSocial="lots"/>)") +
                  ruleLess("still", "speedSequence", R"(<variable speedSequence="0"/>)") +
                  ruleLess("seventh", "", {}, R"(<patterns><pattern list="1;7;2"/></patterns>)") +
                  ruleLess("no_sequence", "", {}, "") + ruleLess("stranger", "", R"(<variable pair="2_9"/>)") +
                  ruleLess("elsewhere", "bg", R"(<variable bg="GAME_9"/>)") +
                  ruleLess("crowd", "nbPersosActive", R"(<variable nbPersosActive="5"/>)"))) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(SimonBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Rules, SimonBadRulesTest,
                         ::testing::Values(BadRule{"no_count", "nbPersosActive"}, BadRule{"no_scene", "bg"},
                                           BadRule{"no_play_text", "textPlay"}, BadRule{"words", "malusSocial"},
                                           BadRule{"still", "speedSequence"}, BadRule{"seventh", "7"},
                                           BadRule{"no_sequence", "sequence"}, BadRule{"stranger", "character_9"},
                                           BadRule{"elsewhere", "GAME_9"}, BadRule{"crowd", "character_5"}));

} // namespace
} // namespace client
