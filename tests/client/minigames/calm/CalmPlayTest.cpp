#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/minigames/calm/CGameplayCalm.hpp"
#include "client/minigames/calm/CalmFixture.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

// Band 1, steered as a player who watches the circle does, whatever the shrink step of the rule.
constexpr double BAND_LOW = 0.40;
constexpr double BAND_HIGH = 0.44;

struct Worked {
    const char* rule;
    bool byBreath;
    /// How long the player waits before breathing or touching.
    platform::Milliseconds idle;
    /// Trips out of band 1 into band 2 and back: two zone changes each.
    int trips;
    std::int32_t secondsLeft;
    std::int32_t physic;
    std::int32_t mental;
};

void PrintTo(const Worked& worked, std::ostream* out) {
    *out << worked.rule << (worked.byBreath ? " by breath" : " by touch") << " with " << worked.trips * 2 << " malus";
}

struct CalmWorkedTest : CalmTest, ::testing::WithParamInterface<Worked> {};

// The worked example of calm_3 and its like: a win with 10 s left after 2 malus scores 2000 and 2500. The first
// change of zone is free and shows the mental bubble; the winning interval shows the physic one.
TEST_P(CalmWorkedTest, AWinScoresTheSecondsLeftAndTheSteadiness) {
    const Worked& worked = GetParam();
    ASSERT_NO_FATAL_FAILURE(playBy(worked.rule, worked.byBreath));
    runFor(worked.idle);
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    EXPECT_EQ(plays("BULLE_MENTAL"), 1);
    for (int trip = 0; trip < worked.trips; ++trip) {
        // Just over the edge and back, so that even the slow shrink of microphone mode returns soon.
        ASSERT_TRUE(steerInto(0.505, 0.53));
        ASSERT_TRUE(steerInto(0.46, 0.5));
    }
    EXPECT_EQ(steerToTheWinningInterval(), worked.secondsLeft);
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 5000));
    const auto& score = CScoreClient::getInstance();
    EXPECT_TRUE(score.win);
    EXPECT_EQ(score.scorePhysic_ingame, worked.physic);
    EXPECT_EQ(score.scoreMental_ingame, worked.mental);
    EXPECT_EQ(plays("BULLE_MENTAL"), 1) << "once a game";
    EXPECT_EQ(plays("BULLE_PHYSIC"), 1);
    EXPECT_EQ(statesShown(), std::vector<std::string>{"state_3"});
}

INSTANTIATE_TEST_SUITE_P(Examples, CalmWorkedTest,
                         ::testing::Values(Worked{"calm_3", false, 3300, 1, 10, 2000, 2500},
                                           Worked{"calm_3", true, 2200, 1, 10, 2000, 2500},
                                           Worked{"calm_6", false, 0, 3, 10, 2400, 1200},
                                           Worked{"calm_3", false, 0, 7, 11, 2200, 0}));

// The win comes 35 frames after the winning interval, with the input off from that interval on.
TEST_F(CalmTest, TheWinComesThirtyFiveFramesAfterTheWinningInterval) {
    play("calm_3");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    int frames = 0;
    bool counting = false;
    circle()->addEventListener(runtime::event::ENTER_FRAME, *controller, [&](runtime::Event&) { frames += counting; });
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    ASSERT_TRUE(steerUntil(BAND_LOW, BAND_HIGH, [&] { return plays("BULLE_PHYSIC") > 0; }));
    counting = true;
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 5000));
    ASSERT_EQ(ended, 1);
    EXPECT_NEAR(frames, 35, 1);
}

// A time-out is a loss with 0 on both axes, whatever the calm points earned.
TEST_F(CalmTest, ATimeOutScoresNothingWhateverTheCalmPoints) {
    play("calm_3");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    steer(BAND_LOW, BAND_HIGH, 2000);
    letGo();
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 25000));
    EXPECT_EQ(statesShown(), std::vector<std::string>{"state_3"}) << "55 points and more";
    const auto& score = CScoreClient::getInstance();
    EXPECT_FALSE(score.win);
    EXPECT_EQ(score.scorePhysic_ingame, 0);
    EXPECT_EQ(score.scoreMental_ingame, 0);
    EXPECT_EQ(plays("BULLE_PHYSIC"), 0);
}

struct Step {
    const char* rule;
    bool byBreath;
    bool growing;
    int frames;
    double delta;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.rule << (step.byBreath ? " breath " : " touch ") << (step.growing ? "grows" : "shrinks");
}

struct CalmStepTest : CalmTest, ::testing::WithParamInterface<Step> {};

// Each mode grows and shrinks by its own steps, at its own intervals of frames.
TEST_P(CalmStepTest, TheCircleStepsByTheRuleOfItsMode) {
    const Step& step = GetParam();
    ASSERT_NO_FATAL_FAILURE(playBy(step.rule, step.byBreath));
    if (!step.growing) {
        ASSERT_TRUE(steerInto(0.6, 0.7));
    }
    grow(step.growing);
    int frames = 0;
    circle()->addEventListener(runtime::event::ENTER_FRAME, *controller, [&](runtime::Event&) { ++frames; });
    double last = scale();
    ASSERT_TRUE(runUntil([&] { return scale() != last; }, 3000));
    last = scale();
    frames = 0;
    ASSERT_TRUE(runUntil([&] { return scale() != last; }, 3000));
    EXPECT_EQ(frames, step.frames);
    EXPECT_NEAR(scale() - last, step.delta, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rules, CalmStepTest,
                         ::testing::Values(Step{"calm_3", false, true, 3, 0.02},
                                           Step{"calm_3", false, false, 5, -0.005},
                                           Step{"calm_6", false, false, 4, -0.01},
                                           Step{"calm_9", false, false, 3, -0.05}, Step{"calm_3", true, true, 3, 0.02},
                                           Step{"calm_3", true, false, 10, -0.002},
                                           Step{"calm_9", true, false, 10, -0.004}));

// At 0.05 and 1 a step leaves the circle as it is: no zone change, no new tint.
TEST_F(CalmTest, TheCircleStaysWithinItsLimits) {
    play("calm_9");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    grow(true);
    ASSERT_TRUE(runUntil([&] { return scale() >= 1; }, 5000));
    runFor(1000);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(circle()->colorTransform().redOffset, 0xD9);
    letGo();
    ASSERT_TRUE(runUntil([&] { return scale() <= 0.05; }, 5000));
    runFor(1000);
    EXPECT_EQ(scale(), 0.05);
    EXPECT_FALSE(circle()->child("fx_good")->visible());
    EXPECT_TRUE(circle()->child("fx_bad")->visible());
}

struct Tint {
    double low;
    double high;
    std::uint32_t colour;
    bool good;
};

void PrintTo(const Tint& tint, std::ostream* out) {
    *out << tint.low << " to " << tint.high;
}

struct CalmTintTest : CalmTest, ::testing::WithParamInterface<Tint> {};

// Each zone has its tint and its mark, a tick in the bands and a cross outside, so colour is not the only cue.
TEST_P(CalmTintTest, EachZoneHasItsTintAndMark) {
    play("calm_3");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(steerInto(GetParam().low, GetParam().high));
    const auto tint = circle()->colorTransform();
    EXPECT_EQ(tint.redMultiplier, 0);
    EXPECT_EQ((static_cast<std::uint32_t>(tint.redOffset) << 16) | (static_cast<std::uint32_t>(tint.greenOffset) << 8) |
                  static_cast<std::uint32_t>(tint.blueOffset),
              GetParam().colour);
    EXPECT_EQ(circle()->child("fx_good")->visible(), GetParam().good);
    EXPECT_EQ(circle()->child("fx_bad")->visible(), !GetParam().good);
}

INSTANTIATE_TEST_SUITE_P(Zones, CalmTintTest,
                         ::testing::Values(Tint{0.36, 0.46, CGameplayCalm::COLOR_GOOD_MAX, true},
                                           Tint{0.54, 0.64, CGameplayCalm::COLOR_GOOD_MED, true},
                                           Tint{0.70, 0.80, CGameplayCalm::COLOR_GOOD_MIN, true},
                                           Tint{0.86, 0.95, CGameplayCalm::COLOR_BAD, false}));

TEST(CalmZoneTest, TheBandsIncludeTheirUpperEdges) {
    struct Case {
        double scale;
        int zone;
    };
    for (const Case& one : {Case{0.05, 0}, Case{0.3299, 0}, Case{0.33, 1}, Case{0.5, 1}, Case{0.5001, 2}, Case{0.67, 2},
                            Case{0.6701, 3}, Case{0.83, 3}, Case{0.8301, 4}, Case{1, 4}}) {
        EXPECT_EQ(CGameplayCalm::getZone(one.scale), one.zone) << one.scale;
    }
}

// The disco rule shows the disco states and plays their loops, and the calm state's own loop at the end.
TEST_F(CalmTest, TheDiscoRuleDancesThroughItsOwnStatesAndLoops) {
    play("calm_9");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    EXPECT_EQ(statesShown(), std::vector<std::string>{"state_0_disco"});
    EXPECT_EQ(playing("ANIM_0_DISCO"), 1);
    EXPECT_EQ(playing("MUSIQUE_boucle_jeu_Zen"), 1);
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    steer(BAND_LOW, BAND_HIGH, 30000);
    ASSERT_EQ(ended, 1);
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(statesShown(), std::vector<std::string>{"state_3_disco"});
    for (const char* loop : {"ANIM_0_DISCO", "ANIM_1_DISCO", "ANIM_2_DISCO", "ANIM_3"}) {
        EXPECT_EQ(plays(loop), 1) << loop;
    }
    EXPECT_EQ(plays("ANIM_0.") + plays("ANIM_1.") + plays("ANIM_2."), 0);
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

// Touch sounds follow the finger and the circle: a hum in a band, a grumble below, a chime when it lifts.
TEST_F(CalmTest, TouchSoundsFollowTheFingerAndTheBands) {
    play("calm_3");
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    grow(true);
    runFor(100);
    EXPECT_EQ(playing("RED_FIRST_TOUCH"), 1) << "below band 1";
    ASSERT_TRUE(runUntil([&] { return scale() >= 0.33; }));
    EXPECT_EQ(playing("RED_FIRST_TOUCH"), 0);
    EXPECT_EQ(playing("GREEN_TOUCH"), 1);
    letGo();
    runFor(100);
    EXPECT_EQ(playing("GREEN_TOUCH"), 0);
    EXPECT_EQ(plays("GREEN_STOP"), 1);
    ASSERT_TRUE(runUntil([&] { return scale() < 0.33; }, 10000));
    EXPECT_EQ(plays("RED_FIRST_STOP"), 1) << "shrinking out of the bands";
}

struct CalmQuestionTest : CalmTest {
    /// What the instruction panel says once it shows its text.
    std::string panelText() {
        std::shared_ptr<runtime::TextField> field;
        runUntil([&] {
            field = std::dynamic_pointer_cast<runtime::TextField>(player.find("start_panel/instructions/txt"));
            return field && !field->text().empty();
        });
        return field ? field->text() : "";
    }
    std::string dictionary(const char* key) const {
        return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
    }
};

// "Yes" opens the microphone with its loop-back, hides the touch surface and reads the breath; the game's end
// closes it.
TEST_F(CalmQuestionTest, YesPlaysByBreathAndClosesTheMicrophoneAtTheEnd) {
    withMicrophone();
    play("calm_3");
    ASSERT_TRUE(player.waitFor("mic_popup/popup/bt_2"));
    EXPECT_EQ(plays("POPUP_OPEN"), 1);
    EXPECT_EQ(platform.microphone().openRecordings(), 0) << "not before the set-up";
    ASSERT_NO_FATAL_FAILURE(answer("bt_2"));
    EXPECT_EQ(plays("POPUP_CLOSE"), 1);
    EXPECT_EQ(platform.microphone().openRecordings(), 1);
    EXPECT_TRUE(platform.microphone().loopBack());
    EXPECT_EQ(panelText(), dictionary("MJ_SOUFFLE_INSTRUCTIONS"));
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    EXPECT_FALSE(player.find("bt_empty"));
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{}) << "the microphone plays no music or loop";
    breatheToPlay();
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    steer(BAND_LOW, BAND_HIGH, 30000);
    ASSERT_EQ(ended, 1);
    EXPECT_TRUE(CScoreClient::getInstance().win);
    EXPECT_EQ(platform.microphone().openRecordings(), 0);
    EXPECT_FALSE(platform.microphone().loopBack());
    EXPECT_EQ(gameSoundsPlaying(), std::vector<std::string>{});
}

// "No" plays this game by touch with the touch instruction; the next calm game asks again.
TEST_F(CalmQuestionTest, NoPlaysThisGameByTouchAndTheNextOneAsksAgain) {
    withMicrophone();
    play("calm_6");
    ASSERT_TRUE(player.waitFor("mic_popup/popup/bt_1"));
    ASSERT_NO_FATAL_FAILURE(answer("bt_1"));
    EXPECT_EQ(platform.microphone().openRecordings(), 0);
    ASSERT_TRUE(player.waitShown("start_panel", 10000));
    EXPECT_EQ(panelText(), dictionary("MJ_SOUFFLE_TOUCH_INSTRUCTIONS"));
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    grow(true);
    ASSERT_TRUE(runUntil([&] { return scale() > 0.3; }, 3000)) << "the finger grows the circle";
    EXPECT_TRUE(plime::Factory::getSingleton<Settings>("Settings")->MICROPHONE) << "the setting stays";
    controller->dispose();
    play("calm_6");
    EXPECT_TRUE(player.waitFor("mic_popup/popup/bt_2"));
}

struct Unasked {
    const char* name;
    bool setting;
    bool device;
};

void PrintTo(const Unasked& unasked, std::ostream* out) {
    *out << unasked.name;
}

struct CalmUnaskedTest : CalmQuestionTest, ::testing::WithParamInterface<Unasked> {};

// With the setting off, or no usable microphone whatever the setting, there is no question and the finger plays.
TEST_P(CalmUnaskedTest, PlaysByTouchWithoutAsking) {
    platform.microphone().setAvailable(GetParam().device);
    plime::Factory::getSingleton<Settings>("Settings")->MICROPHONE = GetParam().setting;
    play("calm_3");
    ASSERT_TRUE(player.waitShown("start_panel", 10000));
    EXPECT_FALSE(player.find("mic_popup/popup"));
    EXPECT_EQ(plays("POPUP_OPEN"), 0);
    EXPECT_EQ(panelText(), dictionary("MJ_SOUFFLE_TOUCH_INSTRUCTIONS"));
    EXPECT_EQ(playing("ANIM_0"), 1);
    EXPECT_EQ(playing("MUSIQUE_boucle_jeu_Zen"), 1);
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    grow(true);
    ASSERT_TRUE(runUntil([&] { return scale() > 0.3; }, 3000));
    EXPECT_EQ(platform.microphone().openRecordings(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalmUnaskedTest,
                         ::testing::Values(Unasked{"setting_off", false, true}, Unasked{"no_device", true, false}));

} // namespace
} // namespace client
