#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "client/minigames/common/Pilot.hpp"
#include "client/minigames/sms/SmsFixture.hpp"
#include "runtime/text/Utf8.hpp"

namespace client {
namespace {

/// A message of answer words, by their positions in the answer, sent with some seconds left.
struct Outcome {
    const char* rule;
    std::vector<int> message;
    std::int32_t secondsLeft;
    bool win;
    std::int32_t mental;
    std::int32_t social;
    int right;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.rule << " with " << outcome.message.size() << " words";
}

std::vector<int> inOrder(int count) {
    std::vector<int> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

struct SmsOutcomeTest : SmsTest, ::testing::WithParamInterface<Outcome> {};

// Sent, the message is judged word by word against the answer; the share of wrong words, cut to a whole percent,
// decides, and both axes are scored on a win as on a loss.
TEST_P(SmsOutcomeTest, TheSentMessageIsJudgedAndScored) {
    const Outcome& expected = GetParam();
    play(expected.rule);
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    ASSERT_NO_FATAL_FAILURE(tapWords(expected.message));
    EXPECT_EQ(message(), wordsAt(expected.message));
    ASSERT_NO_FATAL_FAILURE(sendAt(expected.secondsLeft));
    EXPECT_EQ(message(), "") << "the message flies off";
    EXPECT_EQ(plays("TEXTO_ENVOIE_def"), 1);
    EXPECT_EQ(playing("MUSIQUE_TEXTO_Boucle"), 0);
    EXPECT_FALSE(ended) << "the words are judged first";
    ASSERT_TRUE(runUntil([&] { return ended; }, 15000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_EQ(score.win, expected.win);
    EXPECT_EQ(score.scoreMental_ingame, expected.mental);
    EXPECT_EQ(score.scoreSocial_ingame, expected.social);
    EXPECT_EQ(score.scorePhysic_ingame, -1);
    const int words = static_cast<int>(expected.message.size());
    EXPECT_EQ(plays("TEXTO_bon_mot_0"), expected.right);
    EXPECT_EQ(plays("TEXTO_mauvais_mot_0"), words - expected.right);
    EXPECT_EQ(plays("TEXTO_mot_DEF_0"), words);
}

INSTANTIATE_TEST_SUITE_P(Rules, SmsOutcomeTest,
                         ::testing::Values(
                             // The whole answer in order: 6 x 500, and 20 s x 94.
                             Outcome{"sms_2", inOrder(6), 20, true, 3000, 1880, 6},
                             // Two wrong in five is 40 %, which still wins at 40 %.
                             Outcome{"sms_2", {0, 1, 2, 4, 3}, 25, true, 1500, 2350, 3},
                             // Only the first word, right: nothing wrong, a win of one word.
                             Outcome{"sms_2", {0}, 28, true, 500, 2632, 1},
                             // Three wrong in six is 50 %: a loss that still scores.
                             Outcome{"sms_2", {1, 2, 0, 3, 4, 5}, 20, false, 1500, 1880, 3},
                             // One wrong in five is 20 %, a win at 20 %; one wrong in four is 25 %, a loss.
                             Outcome{"sms_5", {0, 1, 2, 3, 5}, 20, true, 1500, 2440, 4},
                             Outcome{"sms_5", {0, 1, 2, 4}, 20, false, 1125, 2440, 3},
                             // One wrong in eight is int(12.5) = 12 %, above 10 %: a loss that still scores.
                             Outcome{"sms_8", {0, 1, 2, 3, 4, 5, 6, 8}, 15, false, 2338, 2775, 7},
                             // Nine right words give 3006 and 18 s give 3330: both are capped.
                             Outcome{"sms_8", inOrder(9), 18, true, 3000, 3000, 9}));

TEST_F(SmsTest, TheShuffledWordsFillTheirBubblesAndTheRestAreHidden) {
    play("sms_8");
    ASSERT_TRUE(player.waitShown("phone", 10000));
    std::vector<std::string> shown;
    for (int index = 1; index <= BUBBLES; ++index) {
        const auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(bubble(index));
        if (index > static_cast<int>(rule->pattern.size())) {
            EXPECT_FALSE(clip) << "bubble " << index << " is hidden";
            continue;
        }
        ASSERT_TRUE(clip) << index;
        const std::string word = clip->child<runtime::TextField>("txt")->text();
        shown.push_back(word);
        // Characters, not bytes: "entraînes" has nine.
        const int length = runtime::charCount(word);
        const int frame = length < 3 ? 1 : length <= 4 ? 2 : length <= 8 ? 3 : 4;
        EXPECT_EQ(clip->currentFrame(), frame) << word;
    }
    auto answer = rule->pattern;
    std::sort(answer.begin(), answer.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, answer) << "every word of the answer once, the decoys never";
}

// Undo takes the last word back to the bubble it came from, the same word twice included; on an empty message it
// only takes the buttons away again.
TEST_F(SmsTest, UndoTakesTheLastWordBackToItsBubble) {
    play("sms_8");
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    EXPECT_EQ(buttonBar()->currentFrame(), 10) << "no buttons before a word";
    // "les" is the third and the eighth word: both bubbles show it.
    const std::string twice = rule->pattern.at(2);
    ASSERT_EQ(twice, rule->pattern.at(7));
    ASSERT_NO_FATAL_FAILURE(tapWords({0, 2}));
    EXPECT_EQ(buttonBar()->currentLabel(), "bt_apparition");
    const auto first = bubbleOf(twice);
    ASSERT_TRUE(first) << "the other copy is still there";
    ASSERT_TRUE(player.tap("words_pos/" + first->name()));
    EXPECT_FALSE(bubbleOf(twice));
    EXPECT_EQ(message(), wordsAt({0, 2, 7}));

    ASSERT_TRUE(player.tap("bt_undo"));
    EXPECT_EQ(message(), wordsAt({0, 2}));
    EXPECT_EQ(bubbleOf(twice), first) << "back to the bubble it came from";
    EXPECT_EQ(plays("TEXTO_reset"), 1);
    ASSERT_TRUE(player.tap("bt_undo"));
    ASSERT_TRUE(player.tap("bt_undo"));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(buttonBar()->currentLabel(), "bt_disparition");
    EXPECT_EQ(plays("TEXTO_reset"), 3);
    // Caught on its way out, undo on the empty message plays the way out again and changes nothing else.
    runFor(100);
    const int leaving = buttonBar()->currentFrame();
    ASSERT_TRUE(player.tap("bt_undo"));
    EXPECT_LT(buttonBar()->currentFrame(), leaving);
    EXPECT_EQ(plays("TEXTO_reset"), 3);
    EXPECT_EQ(message(), "");
    ASSERT_TRUE(runUntil([&] { return buttonBar()->currentFrame() == 10; }, 2000));
    EXPECT_FALSE(ended);
}

// The time runs out while the message is being written: lost, no points, nothing sent, and no tap changes it.
TEST_F(SmsTest, ATimeOutLosesWithNoPoints) {
    play("sms_5");
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    ASSERT_NO_FATAL_FAILURE(tapWords({0, 1, 2}));
    ASSERT_TRUE(runUntil([&] { return ended; }, (budget() + 1) * 1000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scoreMental_ingame, 0);
    EXPECT_EQ(score.scoreSocial_ingame, 0);
    EXPECT_EQ(plays("TEXTO_ENVOIE_def"), 0);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

// The whole game to its score gauge: nothing of it sounds after it has gone.
TEST_F(SmsTest, AWonGameEndsWithItsScoreGaugeAndLeavesNoSound) {
    play("sms_2");
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    ASSERT_NO_FATAL_FAILURE(tapWords(inOrder(6)));
    ASSERT_TRUE(player.tap("bt_send"));
    player.tapAt({1140, 62});
    runFor(200);
    EXPECT_FALSE(player.find("continuer")) << "the pause button is off once the message is sent";
    ASSERT_TRUE(runUntil([&] { return ended; }, 15000));
    EXPECT_TRUE(CScoreClient::getInstance().win);
    ASSERT_TRUE(player.tap("bt_next", 30000));
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

struct SmsPilotTest : SmsTest, ::testing::WithParamInterface<const char*> {};

// The days' pilot writes the whole answer at once and sends it: every word right, and the clock nearly full.
TEST_P(SmsPilotTest, ThePilotWinsWithEveryPoint) {
    play(GetParam());
    const auto pilot = makePilot("sms", *this, player, controller);
    ASSERT_TRUE(pilot);
    ASSERT_NO_FATAL_FAILURE(pilot->win());
    EXPECT_TRUE(score().win);
    EXPECT_EQ(score().scoreMental_ingame, 3000);
    const double social = rule->numberVariable("pointBySecondSocial") * (budget() - 1);
    EXPECT_GE(score().scoreSocial_ingame, std::min(3000.0, social));
}

INSTANTIATE_TEST_SUITE_P(Rules, SmsPilotTest, ::testing::Values("sms_2", "sms_5", "sms_8"));

} // namespace
} // namespace client
