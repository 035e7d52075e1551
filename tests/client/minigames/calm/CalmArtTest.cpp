/*
 * Looks up by name the clips, fields, buttons, sounds and dictionary entries of the calm kind, and
 * checks the state in which they rest before any game code touches them. The first two tests each
 * take a game clip and walk down its children, and the microphone question is also played through
 * on the clock. The others go through the rules, a list of sound names and the two dictionaries. A
 * renamed or missing part therefore fails here under its own name.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

// What the calm game's code relies on in its shipped rules, libraries, sounds and texts, loaded through the real
// loader on the headless platform.
namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;

// Serves both as the frame count of the bg clip and as the highest bg_frame a rule may name, so a
// new background means raising it here.
constexpr int BACKGROUNDS = 3;
// Has to agree with CalmPilot::OPEN_FRAME, the frame the pilot waits for before it taps an answer.
constexpr int POPUP_OPEN_FRAME = 12;

struct CalmArtTest : KindArt {
    CalmArtTest() : KindArt("calm") {}
};

TEST_F(CalmArtTest, TheGameClipHoldsEveryPartTheViewFinds) {
    const auto mj = gameClip();
    ASSERT_TRUE(mj);
    EXPECT_TRUE(mj->child("bt_empty"));
    EXPECT_TRUE(mj->child<runtime::TextField>("indication")) << "the view base's instruction field";
    const auto bg = mj->child<MovieClip>("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->totalFrames(), BACKGROUNDS);

    // Two suffixes by four states give eight names, state_0 to state_3 and state_0_disco to
    // state_3_disco, the same ones CalmFixture's statesShown looks up.
    const auto character = mj->child<MovieClip>("character");
    ASSERT_TRUE(character);
    for (const char* suffix : {"", "_disco"}) {
        for (int state = 0; state <= 3; ++state) {
            const std::string name = "state_" + std::to_string(state) + suffix;
            ASSERT_TRUE(character->child(name)) << name;
            EXPECT_FALSE(character->child(name)->visible()) << name << " is hidden by frame 1";
        }
    }
    EXPECT_TRUE(make("COEUR_CONT_3"));

    const auto indicator = mj->child<DisplayObjectContainer>("indicator_cont")->child<MovieClip>("indicator");
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(make("INDICATOR_13"));
    // The resting scale has to lie in zone 0, which runs from the lower limit 0.05 up to but not
    // including 0.33. That is why the cross, fx_bad, shows below and the tick, fx_good, does not.
    EXPECT_LT(indicator->scaleX(), 0.33) << "it starts below band 1";
    EXPECT_GE(indicator->scaleX(), 0.05);
    EXPECT_TRUE(indicator->colorTransform().isIdentity()) << "untinted";
    ASSERT_TRUE(indicator->child("fx_good"));
    ASSERT_TRUE(indicator->child("fx_bad"));
    EXPECT_FALSE(indicator->child("fx_good")->visible());
    EXPECT_TRUE(indicator->child("fx_bad")->visible());
}

// The question rests hidden, opens and tells so on its open frame, then closes back to frame 1 by itself.
TEST_F(CalmArtTest, TheMicrophoneQuestionOpensAndClosesByItself) {
    const auto popup = gameClip()->child<MovieClip>("mic_popup");
    ASSERT_TRUE(popup);
    const auto inside = popup->child<DisplayObjectContainer>("popup");
    ASSERT_TRUE(inside);
    for (const char* button : {"bt_1", "bt_2"}) {
        const auto found = inside->child<runtime::SimpleButton>(button);
        ASSERT_TRUE(found) << button;
        // A button's up, over and down states are separate display trees, so the label has to be
        // present in all three. It sits in the second child, hence the count check before
        // getChildAt(1).
        for (const auto& state : {found->upState(), found->overState(), found->downState()}) {
            const auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(state);
            ASSERT_TRUE(holder && holder->numChildren() > 1) << button;
            const auto second = std::dynamic_pointer_cast<DisplayObjectContainer>(holder->getChildAt(1));
            ASSERT_TRUE(second && second->child<runtime::TextField>("txt")) << button << " has its label";
        }
    }
    EXPECT_TRUE(inside->child<runtime::TextField>("txt_1"));

    // Time passes before anything is started, to prove that the clip rests on frame 1 instead of
    // playing by itself.
    runFor(200);
    EXPECT_EQ(popup->currentFrame(), 1);
    EXPECT_FALSE(inside->visible()) << "frame 1 hides it";
    int opened = 0;
    int closed = 0;
    // Both listeners are added before play() so that no event is missed, and they count so that
    // the end of the test can tell one event from several.
    popup->addEventListener("POPUP_OPEN", *owner, [&](runtime::Event&) { ++opened; });
    popup->addEventListener("POPUP_CLOSED", *owner, [&](runtime::Event&) { ++closed; });
    popup->setVisible(true);
    popup->play();
    ASSERT_TRUE(runUntil([&] { return opened > 0; }));
    EXPECT_EQ(popup->currentFrame(), POPUP_OPEN_FRAME);
    EXPECT_TRUE(inside->visible());
    // A clip still playing would have left frame 12 in this time, so an unchanged frame shows that
    // it stopped there.
    runFor(500);
    EXPECT_EQ(popup->currentFrame(), POPUP_OPEN_FRAME) << "it waits open";
    // The same call that opened the question now resumes from frame 12 and runs on until the clip
    // is back at frame 1.
    popup->play();
    ASSERT_TRUE(runUntil([&] { return closed > 0; }));
    EXPECT_EQ(popup->currentFrame(), 1);
    EXPECT_FALSE(inside->visible());
    // If the clip looped instead of stopping on frame 1, it would open again in this time and the
    // counts would pass 1.
    runFor(500);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(CalmArtTest, EveryRuleHasItsBackgroundCinematicsAndCues) {
    for (const auto rule : ruleNodes()) {
        const std::string id = rule.attribute("id").as_string();
        SCOPED_TRACE(id);
        const auto values = variables(rule);
        // A bg_frame that does not start with a number makes std::stoi throw, which GoogleTest
        // reports as a failure of this test.
        EXPECT_GE(std::stoi(values.at("bg_frame")), 1);
        EXPECT_LE(std::stoi(values.at("bg_frame")), BACKGROUNDS);
        // Comparing whole maps means that a missing cinematic, an extra one or a count other than
        // 1 fails.
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
    }
}

TEST_F(CalmArtTest, EveryGameSoundIsInTheLibrary) {
    // There is no ANIM_3_DISCO because the disco rule ends on the plain ANIM_3 loop, as
    // CalmPlayTest checks.
    for (const char* name : {"MUSIQUE_boucle_jeu_Zen", "ANIM_0", "ANIM_1", "ANIM_2", "ANIM_3", "ANIM_0_DISCO",
                             "ANIM_1_DISCO", "ANIM_2_DISCO", "GREEN_TOUCH", "RED_FIRST_TOUCH", "RED_END_TOUCH",
                             "GREEN_STOP", "RED_FIRST_STOP", "RED_END_STOP", "CINE_calme_hard_intro"}) {
        EXPECT_TRUE(soundMs(name)) << name;
    }
}

TEST_F(CalmArtTest, TheTextsAreWrittenInBothLanguages) {
    for (const char* lang : {"fr", "en"}) {
        pugi::xml_document dictionary;
        ASSERT_TRUE(
            dictionary.load_string(platform.files().readAsset(std::string("i18n/") + lang + "/i18n.xml").c_str()));
        for (const char* key : {"MJ_SOUFFLE_INSTRUCTIONS", "MJ_SOUFFLE_TOUCH_INSTRUCTIONS", "POPUP_MICROPHONE_ACTIVATE",
                                "COMMON_YES", "COMMON_NO"}) {
            // pugixml gives empty nodes and an empty string for what it cannot find, so a missing
            // root, a missing key and an empty text all fail this one check.
            EXPECT_STRNE(dictionary.child("dico").find_child_by_attribute("elt", "id", key).text().get(), "")
                << lang << " " << key;
        }
    }
}

} // namespace
} // namespace client
