/*
 * Checks the balance game's assets for the names, positions and frame counts that its code needs,
 * without playing a game. The tests share a fixture opened on the balance folder: one walks the
 * display tree of the game clip, one goes through the rules, one looks sounds up by name and one
 * reads the dictionaries. The clip and the rules are tied by a shared frame count, so a rule can
 * only choose an item frame that the clip has.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

// What the balance game's code relies on in its shipped rules, libraries, sounds and texts, loaded through the real
// loader on the headless platform.
namespace client {
namespace {

using runtime::MovieClip;

constexpr int ITEM_FRAMES = 6;

struct BalanceArtTest : KindArt {
    BalanceArtTest() : KindArt("balance") {}
};

TEST_F(BalanceArtTest, TheGameClipHoldsThePlankTheCharacterAndTheItems) {
    const auto mj = gameClip();
    ASSERT_TRUE(mj);
    EXPECT_TRUE(mj->child<runtime::TextField>("indication")) << "the view base's instruction field";
    const auto plank = mj->child<MovieClip>("balance");
    ASSERT_TRUE(plank);
    const auto character = plank->child<MovieClip>("player");
    ASSERT_TRUE(character);
    EXPECT_EQ(character->x(), 0) << "it starts in the middle of the plank";
    EXPECT_EQ(character->scaleX(), 1) << "the game mirrors it by its own scale";
    for (const char* heart : {"coeur_0", "coeur_1", "coeur_2", "coeur_3"}) {
        EXPECT_TRUE(character->child(heart)) << heart;
    }
    for (const char* name : {"props_1", "props_2"}) {
        SCOPED_TRACE(name);
        const auto item = plank->child<MovieClip>(name);
        ASSERT_TRUE(item);
        const auto cont = item->child<MovieClip>("props_cont");
        ASSERT_TRUE(cont);
        EXPECT_EQ(cont->totalFrames(), ITEM_FRAMES);
        // Time must pass first: a clip that failed to stop would still read frame 1 if checked at
        // once.
        runFor(200);
        EXPECT_EQ(cont->currentFrame(), 1) << "each item frame stops";
        EXPECT_GT(item->totalFrames(), 2) << "an appearance played from frame 1";
        item->gotoAndPlay(1);
        ASSERT_TRUE(runUntil([&] { return item->currentFrame() == item->totalFrames(); }, 5000));
        // The extra wait tells a stop from a loop, which would have gone back to frame 1 by then.
        runFor(200);
        EXPECT_EQ(item->currentFrame(), item->totalFrames()) << "it stops on its last frame";
    }
    // Left and right of the middle, inside the fall limits, beyond the pick marks.
    EXPECT_LT(plank->child("props_1")->x(), -350);
    // These bounds equal PICK_LEFT and PICK_RIGHT in BalancePilot, so they change together.
    EXPECT_GT(plank->child("props_2")->x(), 360);
}

TEST_F(BalanceArtTest, EveryRuleHasItsCinematicsAndOneCueEach) {
    for (const auto rule : ruleNodes()) {
        SCOPED_TRACE(rule.attribute("id").as_string());
        // The maps must match exactly: a missing cinematic, an extra one or a count of 2 fails.
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
        for (const char* item : {"frame_item1", "frame_item2"}) {
            // Text that does not start with a number makes stoi throw, which fails the test too.
            const int frame = std::stoi(variables(rule).at(item));
            EXPECT_TRUE(frame >= 1 && frame <= ITEM_FRAMES) << item;
        }
    }
}

TEST_F(BalanceArtTest, EveryGameSoundIsInTheLibrary) {
    std::vector<std::string> names{"MUSIQUE_boucle_jeu_equilibre",
                                   "COEUR_ANIM_1",
                                   "COEUR_ANIM_2",
                                   "COEUR_ANIM_3",
                                   "Jeu_equilibre_Manette_jeuVideo",
                                   "Jeu_equilibre_BALLON",
                                   "BANC_joueur_donne_objet_a_poubelle_ou_organe_02",
                                   "Jeu_equilibre_Nourriture_saine",
                                   "Jeu_equilibre_Junk_Food",
                                   "Jeu_equilibre_Bouteille_Eau",
                                   "Jeu_equilibre_Bouteille_Alcool"};
    // The 0 is part of the text, so this gives 01 to 06; a k of 10 would give 010.
    for (int k = 1; k <= 6; ++k) {
        names.push_back("Jeu_equilibre_grincement_planche_0" + std::to_string(k));
    }
    for (const auto& name : names) {
        EXPECT_TRUE(soundMs(name)) << name;
    }
}

TEST_F(BalanceArtTest, TheInstructionIsWrittenInBothLanguages) {
    for (const char* lang : {"fr", "en"}) {
        pugi::xml_document dictionary;
        ASSERT_TRUE(
            dictionary.load_string(platform.files().readAsset(std::string("i18n/") + lang + "/i18n.xml").c_str()));
        // A missing node gives empty text in pugixml, so this catches an absent entry as well as a
        // blank one.
        EXPECT_STRNE(
            dictionary.child("dico").find_child_by_attribute("elt", "id", "MJ_EQUILIBRE_INSTRUCTIONS").text().get(), "")
            << lang;
    }
}

} // namespace
} // namespace client
