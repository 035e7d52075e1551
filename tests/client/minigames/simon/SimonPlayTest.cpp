#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/minigames/simon/SimonFixture.hpp"

namespace client {
namespace {

/// The voice of each character, by rule; an empty name is none.
const std::map<std::string, std::vector<std::string>> VOICES{
    {"simon_3", {"SIMON_Foot_REIN_MEC", "SIMON_Foot_ESTOMAC", "SIMON_Foot_REIN_FILLE", "SIMON_Foot_HYPO"}},
    {"simon_6",
     {"SIMON_Volley_ESTOMAC", "SIMON_Volley_REINS", "SIMON_Volley_HYPO", "SIMON_Volley_INTESTIN",
      "SIMON_Volley_POUMONS", ""}},
    {"simon_9",
     {"SIMON_Disco_INTESTIN", "SIMON_Disco_ESTOMAC", "SIMON_Disco_THYMUS", "SIMON_Disco_PROSTATE", "SIMON_Disco_UTERUS",
      "SIMON_Disco_HYPO"}},
};

/// Records, frame by frame, which characters start their good animation, and when the player's turn comes.
struct SimonDemonstrationTest : SimonTest, ::testing::WithParamInterface<const char*> {
    struct Start {
        int frame;
        int n;
    };

    void watch(int characters) {
        runtime.stage().addEventListener(runtime::event::ENTER_FRAME, *watcher, [this, characters](runtime::Event&) {
            ++frame;
            if (!controller->view()) {
                return;
            }
            for (int n = 1; n <= characters; ++n) {
                const auto good = clip("character_" + std::to_string(n) + "_good");
                if (!good) {
                    return;
                }
                // A start is a clip shown again, or sent back to its beginning.
                const int now = good->visible() ? good->currentFrame() : 0;
                if (now > 0 && (last[n] == 0 || now < last[n])) {
                    starts.push_back({frame, n});
                }
                last[n] = now;
            }
            if (view().buttonsArmed() && turnAt < 0) {
                turnAt = frame;
            }
        });
    }
    std::vector<int> shown(int except = 0) const {
        std::vector<int> order;
        for (const Start& start : starts) {
            if (start.n != except) {
                order.push_back(start.n);
            }
        }
        return order;
    }
    std::vector<std::string> voicesPlayed(const std::string& id) {
        std::vector<std::string> names;
        for (const auto& play : platform.audio().plays()) {
            for (const auto& voice : VOICES.at(id)) {
                if (!voice.empty() && play.name == voice) {
                    names.push_back(voice);
                }
            }
        }
        return names;
    }

    std::shared_ptr<runtime::Object> watcher = std::make_shared<runtime::Object>();
    int frame = 0;
    std::map<int, int> last;
    std::vector<Start> starts;
    int turnAt = -1;
};

// One step every `speedSequence` frames, the first on the next frame, each with its own voice, then the turn 20
// frames after the last; the clock stands still meanwhile. After a mistake the same sequence is shown again.
TEST_P(SimonDemonstrationTest, ShowsTheSequenceInTimeAndTheSameAfterAMistake) {
    const std::string id = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachDemonstration(id));
    const int characters = static_cast<int>(VOICES.at(id).size());
    const int mirror = rule->pair ? std::stoi(rule->pair->at(1)) : 0;
    watch(characters);
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    const auto& sequence = view().sequence();
    std::vector<int> expected;
    for (const auto& step : sequence) {
        expected.push_back(std::stoi(step));
    }
    EXPECT_EQ(shown(mirror), expected);
    const int speed = rule->intVariable("speedSequence");
    const auto steps = [&] {
        std::vector<Start> own;
        for (const Start& start : starts) {
            if (start.n != mirror) {
                own.push_back(start);
            }
        }
        return own;
    }();
    ASSERT_EQ(steps.size(), sequence.size());
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].frame - steps[0].frame, speed * static_cast<int>(i) - 1) << "step " << i;
    }
    EXPECT_EQ(turnAt - steps[0].frame, speed * static_cast<int>(steps.size() - 1) + 20 - 1);
    EXPECT_EQ(secondsLeft(), rule->intVariable("time")) << "the clock waits for the turn";
    std::vector<std::string> tune;
    for (const int n : expected) {
        if (!VOICES.at(id).at(n - 1).empty()) {
            tune.push_back(VOICES.at(id).at(n - 1));
        }
    }
    EXPECT_EQ(voicesPlayed(id), tune) << "each character sings its own note";
    if (mirror) {
        // The mirror starts with character 2, every time, and has no button.
        EXPECT_EQ(shown().size(), sequence.size() + std::count(expected.begin(), expected.end(), 2));
        EXPECT_FALSE(player.find("bt_" + std::to_string(mirror)));
    }

    starts.clear();
    ASSERT_NO_FATAL_FAILURE(missAt(1));
    turnAt = -1;
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    std::vector<int> replay = shown(mirror);
    // The replay follows the bad animations, which start every character again: keep the last steps.
    ASSERT_GE(replay.size(), expected.size());
    replay.erase(replay.begin(), replay.end() - static_cast<long>(expected.size()));
    EXPECT_EQ(replay, expected);
    EXPECT_EQ(view().mistakes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, SimonDemonstrationTest, ::testing::Values("simon_3", "simon_6", "simon_9"));

/// One player's turn: how long the player waits before tapping, and the step it misses (none: the whole sequence).
struct Turn {
    int waitMs;
    int missAt = -1;
};

struct Outcome {
    const char* rule;
    std::vector<Turn> turns;
    std::int32_t mental;
    std::int32_t social;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.rule << " in " << outcome.turns.size() << " turns";
}

std::vector<Turn> quickMisses(int count) {
    std::vector<Turn> turns(static_cast<std::size_t>(count), Turn{0, 0});
    turns.push_back({0});
    return turns;
}

struct SimonOutcomeTest : SimonTest, ::testing::WithParamInterface<Outcome> {};

// Won by touches: mental points for the seconds left at the last correct tap, social points less a malus per
// mistake, each capped or raised to 0; the win animation costs no time.
TEST_P(SimonOutcomeTest, TheWinScoresTheTimeLeftAndTheMistakes) {
    const Outcome& expected = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachDemonstration(expected.rule));
    const std::string group = view().soundGroup();
    for (const Turn& turn : expected.turns) {
        ASSERT_NO_FATAL_FAILURE(waitTurn());
        runFor(turn.waitMs);
        if (turn.missAt >= 0) {
            ASSERT_NO_FATAL_FAILURE(missAt(static_cast<std::size_t>(turn.missAt)));
        } else {
            ASSERT_NO_FATAL_FAILURE(tapSequence());
        }
        EXPECT_FALSE(view().buttonsArmed()) << "the turn has ended";
    }
    const std::int32_t left = secondsLeft();
    EXPECT_EQ(plays("SIMON_" + group + "_Victoire"), 0);
    ASSERT_TRUE(runUntil([&] { return plays("SIMON_" + group + "_Victoire") == 1; }, 1000));
    EXPECT_EQ(playing("MUSIQUE_boucle_SIMON_" + group), 0) << "the win stops the music";
    // Within the win animation's 45 frames.
    runFor(1000);
    EXPECT_FALSE(ended);
    EXPECT_EQ(secondsLeft(), left);
    ASSERT_TRUE(runUntil([&] { return ended; }, 1000));
    EXPECT_EQ(plays("SIMON_" + group + "_Victoire"), 1);
    const auto& score = CScoreClient::getInstance();
    EXPECT_TRUE(score.win);
    EXPECT_EQ(score.scoreMental_ingame, expected.mental);
    EXPECT_EQ(score.scoreSocial_ingame, expected.social);
    EXPECT_EQ(score.scorePhysic_ingame, -1) << "the physic axis is not scored";
    const auto mistakes = static_cast<int>(
        std::count_if(expected.turns.begin(), expected.turns.end(), [](const Turn& turn) { return turn.missAt >= 0; }));
    EXPECT_EQ(view().mistakes(), mistakes);
    EXPECT_EQ(plays("SIMON_" + group + "_ERREUR"), mistakes);
}

INSTANTIATE_TEST_SUITE_P(Rules, SimonOutcomeTest,
                         ::testing::Values(
                             // The worked example: 9 s left and 2 mistakes, the second on the last step.
                             Outcome{"simon_3", {{1100, 0}, {1100, 3}, {1100}}, 2205, 2700},
                             // Twenty mistakes take all the social points; the twenty-first takes nothing more.
                             Outcome{"simon_3", quickMisses(21), 2940, 0}, Outcome{"simon_6", {{0}}, 3000, 3000},
                             Outcome{"simon_9", {{2100, 2}, {0}}, 2820, 2840}));

// The clock runs only during the turns: 5 s in the first, none during the replay, and the rest in the second.
TEST_F(SimonTest, ATimeOutScoresNothingAndOnlyTurnsUseTheClock) {
    ASSERT_NO_FATAL_FAILURE(reachDemonstration("simon_3"));
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    runFor(5500);
    EXPECT_EQ(secondsLeft(), 7);
    ASSERT_NO_FATAL_FAILURE(missAt(0));
    runFor(2500);
    EXPECT_FALSE(view().buttonsArmed());
    EXPECT_EQ(secondsLeft(), 7) << "the clock stands still during the replay";
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    runFor(6900);
    EXPECT_FALSE(ended);
    ASSERT_TRUE(runUntil([&] { return ended; }, 1000));
    EXPECT_FALSE(view().buttonsArmed());
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scoreMental_ingame, 0);
    EXPECT_EQ(score.scoreSocial_ingame, 0);
    EXPECT_EQ(plays("SIMON_Foot_Victoire"), 0);
    ASSERT_NO_FATAL_FAILURE(leaveScoreGauge());
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

struct SimonRenderTest : SimonTest, ::testing::WithParamInterface<const char*> {};

// Mid-play, a character singing under the player's tap, then everyone reeling after a mistake.
TEST_P(SimonRenderTest, RendersTheTurnAndAMistake) {
    ASSERT_NO_FATAL_FAILURE(reachDemonstration(GetParam()));
    ASSERT_NO_FATAL_FAILURE(waitTurn());
    ASSERT_NO_FATAL_FAILURE(tapCharacter(step(0)));
    runFor(120);
    renderScreens(std::string(GetParam()) + "_good");
    ASSERT_NO_FATAL_FAILURE(tapCharacter(wrongFor(1)));
    runFor(400);
    renderScreens(std::string(GetParam()) + "_bad");
}

INSTANTIATE_TEST_SUITE_P(Rules, SimonRenderTest, ::testing::Values("simon_3", "simon_6", "simon_9"));

} // namespace
} // namespace client
