/*
 * Checks the note game's assets against the names, labels and frame numbers the game depends on,
 * without playing a game. Each test takes the game clip, the rule nodes, the sounds or the
 * dictionaries from the KindArt base and looks up what it needs by name. A part renamed or dropped
 * in the assets therefore fails here under its own name. One test also runs the notes clip to see
 * where it stops and when it sends its event.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/load/Loader.hpp"
#include "support/SoundLength.hpp"
#include "support/Stepping.hpp"

// What the note game's code relies on in its shipped rules, libraries, sounds and texts, loaded through the real
// loader on the headless platform.
namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;

// The "finish" label sits on the frame after this one, 102, and the clip plays from there to its
// last frame, 112, where STOCK_UP is sent.
constexpr int FULL_FRAME = 101;
constexpr int STOCK_UP_FRAME = 112;
constexpr int STOCK_FRAMES = 6;

struct NoteArtTest : KindArt {
    NoteArtTest() : KindArt("note") {}

    // A rule keeps each variable as an attribute whose name is the key: <variable
    // teacher="maths"/> gives "maths" for "teacher". Only the first attribute of an element is
    // looked at, the first match wins, and a variable that is absent gives an empty string.
    static std::string variable(pugi::xml_node rule, const char* name) {
        for (auto element : rule.child("variables").children("variable")) {
            if (std::string(element.first_attribute().name()) == name) {
                return element.first_attribute().value();
            }
        }
        return {};
    }
};

TEST_F(NoteArtTest, TheGameClipHoldsEveryPartTheViewFinds) {
    const auto mj = gameClip();
    ASSERT_TRUE(mj);
    for (const char* name : {"bt_tap", "bt_slide", "drop_zone"}) {
        EXPECT_TRUE(mj->child(name)) << name;
    }
    EXPECT_TRUE(mj->child<runtime::TextField>("indication")) << "the view base's instruction field";
    for (const char* name : {"teacher", "whiteboard"}) {
        const auto clip = mj->child<MovieClip>(name);
        ASSERT_TRUE(clip) << name;
        for (const char* label : {"histoire", "maths", "svt"}) {
            // frameOfLabel answers -1 for a label the clip lacks.
            EXPECT_NE(clip->frameOfLabel(label), -1) << name << " " << label;
        }
    }
    // Every friend waits hidden until the game shows the rule's one.
    const auto friends = mj->child<MovieClip>("friend");
    ASSERT_TRUE(friends);
    for (const char* name : {"friend_stomach", "friend_intestine", "friend_brain"}) {
        const auto one = friends->child<MovieClip>(name);
        ASSERT_TRUE(one) << name;
        EXPECT_FALSE(one->visible()) << name;
        EXPECT_GT(one->totalFrames(), 2) << name << " has a reaction from frame 2";
    }
    // The written sheet is not a child of the game clip; it is created from the library by its
    // class name.
    const auto sheet = std::dynamic_pointer_cast<DisplayObjectContainer>(domain().create("SHEET_WRITTEN"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->child("collision_box"));
}

TEST_F(NoteArtTest, TheNotesClipRestsThenFinishesASheetOntoTheStock) {
    const auto notes = gameClip()->child<MovieClip>("notes");
    ASSERT_TRUE(notes);
    // Time enough for the clip to leave frame 1 if nothing stopped it there.
    runFor(200);
    EXPECT_EQ(notes->currentFrame(), 1) << "frame 1 stops it";
    EXPECT_EQ(notes->frameOfLabel("finish"), FULL_FRAME + 1);
    EXPECT_EQ(notes->totalFrames(), STOCK_UP_FRAME);

    const auto stock = notes->child<MovieClip>("sheets_stock");
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->totalFrames(), STOCK_FRAMES);
    const auto hint = stock->child<MovieClip>("hint_anim");
    ASSERT_TRUE(hint);
    EXPECT_GT(hint->totalFrames(), 2);

    int stockUps = 0;
    // Counts the events rather than noting one, so that a clip looping back through its last frame
    // would show up as a second.
    notes->addEventListener("STOCK_UP", *owner, [&](runtime::Event&) { ++stockUps; });
    notes->gotoAndPlay("finish");
    ASSERT_TRUE(runUntil([&] { return stockUps > 0; }));
    EXPECT_EQ(notes->currentFrame(), STOCK_UP_FRAME);
    runFor(500);
    EXPECT_EQ(stockUps, 1) << "it stays put until the game asks for the next sheet";
}

TEST_F(NoteArtTest, EveryRuleNamesItsTeacherAndFriendAndHasItsCinematicsAndCues) {
    const auto mj = gameClip();
    for (const auto rule : ruleNodes()) {
        const std::string id = rule.attribute("id").as_string();
        SCOPED_TRACE(id);
        const std::string teacher = variable(rule, "teacher");
        // One variable picks the frame in both clips, so its value has to be a label of the
        // teacher and of the whiteboard alike.
        EXPECT_NE(mj->child<MovieClip>("teacher")->frameOfLabel(teacher), -1);
        EXPECT_NE(mj->child<MovieClip>("whiteboard")->frameOfLabel(teacher), -1);
        EXPECT_TRUE(mj->child<MovieClip>("friend")->child(variable(rule, "friend")));
        // The first day's win has strings over its cue.
        const int winCues = id == "note_1" ? 2 : 1;
        // Comparing whole maps also fails on a cinematic too many, not just on one missing or with
        // the wrong number of cues.
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", winCues}, {"cineLose", 1}}));
    }
}

TEST_F(NoteArtTest, EveryGameSoundIsInTheLibrary) {
    std::vector<std::string> names{"FOND_STEREO_BOUCLE_PROF_HISTOIRE", "FOND_STEREO_BOUCLE_PROF_MATHS",
                                   "FOND_STEREO_BOUCLE_PROF_SVT", "FEUILLE_pose_a_cote", "FEUILLE_joueur_prend"};
    for (int n = 1; n <= 5; ++n) {
        names.push_back("CRAYON_0" + std::to_string(n));
    }
    // Each voice has its own number of takes, numbered from 1: ESTOMAC gives ESTOMAC_recoit_note01
    // to ESTOMAC_recoit_note03.
    for (const auto& [voice, count] : std::map<std::string, int>{{"ESTOMAC", 3}, {"INTESTIN", 3}, {"CERVEAU", 4}}) {
        for (int n = 1; n <= count; ++n) {
            names.push_back(voice + "_recoit_note0" + std::to_string(n));
        }
    }
    for (const auto& name : names) {
        EXPECT_TRUE(soundMs(name)) << name;
    }
}

TEST_F(NoteArtTest, TheInstructionIsWrittenInBothLanguages) {
    for (const char* lang : {"fr", "en"}) {
        pugi::xml_document dictionary;
        ASSERT_TRUE(
            dictionary.load_string(platform.files().readAsset(std::string("i18n/") + lang + "/i18n.xml").c_str()));
        // pugixml gives empty text for a node it does not find, so a missing entry fails just as
        // an empty one does.
        EXPECT_STRNE(dictionary.child("dico").find_child_by_attribute("elt", "id", "MJ_NOTE_INSTRUCTIONS").text().get(),
                     "")
            << lang;
    }
}

} // namespace
} // namespace client
