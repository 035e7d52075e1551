/*
 * Inspects the shipped art piece by piece, with no game played. Each test asks for one piece, such
 * as the game clip, a queued item, the rule nodes or a sound, and looks up the names, frames and
 * events that the game's tests and pilot go by too. googletest builds a new fixture for each test,
 * so they can run in any order.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

// What the sorting game's code relies on in its shipped rules, libraries, sounds and texts, loaded through the real
// loader on the headless platform.
namespace client {
namespace {

using runtime::MovieClip;

// Prefixes of the buddy's clips: `hyppo` with `_sad` names `hyppo_sad`. A rule's `nameOrgan` is
// joined to a mood in the same way.
const std::vector<std::string> ORGANS{"hyppo", "intestin", "thymus"};

struct BoostArtTest : KindArt {
    BoostArtTest() : KindArt("boost") {}
};

TEST_F(BoostArtTest, TheGameClipHoldsTheBuddiesTheBinTheQueueAndTheTouchArea) {
    const auto mj = gameClip();
    ASSERT_TRUE(mj);
    EXPECT_TRUE(mj->child<runtime::TextField>("indication")) << "the view base's instruction field";
    const auto queue = mj->child<runtime::DisplayObjectContainer>("items_cont");
    EXPECT_EQ(queue->numChildren(), 0) << "the game fills the queue";
    EXPECT_TRUE(mj->child("zoneTouch"));
    // The drop targets lie on either side of the queue's x = 0, over the bin and over the buddy.
    const auto buddy = mj->child<MovieClip>("drop_buddy");
    const auto bin = mj->child<MovieClip>("drop_trashcan");
    EXPECT_LT(bin->x(), queue->x());
    EXPECT_GT(buddy->x(), queue->x());
    for (const auto& organ : ORGANS) {
        // Three organs by three moods make nine clips, from `hyppo_idle` to `thymus_sad`. One left
        // visible would show along with the one the game picks.
        for (const char* mood : {"_idle", "_happy", "_sad"}) {
            const auto clip = buddy->child<MovieClip>(organ + mood);
            ASSERT_TRUE(clip) << organ << mood;
            EXPECT_FALSE(clip->visible()) << organ << mood << " waits hidden until the game shows it";
        }
    }
    // The bin is the same for every organ, so its moods carry no prefix.
    for (const char* mood : {"idle", "happy", "sad"}) {
        EXPECT_TRUE(bin->child<MovieClip>(mood)) << mood;
    }
    EXPECT_TRUE(make("DROP_BUDDY_6"));
}

TEST_F(BoostArtTest, AQueuedItemStopsAtEachPlaceAndSaysSo) {
    const auto item = make("ITEM_POSITIONS");
    ASSERT_TRUE(item);
    const auto content = item->child<MovieClip>("item_cont");
    ASSERT_TRUE(content);
    // The frame is the item's number: `BoostPilot::content` reads 1 to 6 off this clip and
    // `isGood` takes 1 to 3 as good.
    EXPECT_EQ(content->totalFrames(), 6) << "three good items and three bad";
    std::vector<std::pair<std::string, int>> heard;
    for (const char* type : {"PLAY_ITEM_1", "NEW_ITEM", "PLAY_ITEM_2", "PLAY_ITEM_3"}) {
        // `type` is captured by copy, as the loop variable is gone by the time the events come.
        // The frame is read inside the listener, so each name is paired with the place where it
        // was sent.
        item->addEventListener(type, *owner,
                               [&, type](runtime::Event&) { heard.emplace_back(type, item->currentFrame()); });
    }
    item->gotoAndPlay(1);
    // The clip halts by itself at each place and `play()` sends it on. `NEW_ITEM` comes at frame
    // 12, between two stops, so it is heard only once the item has left frame 10. Frame 36 is the
    // front place and sends none of the four events.
    for (const int stop : {10, 19, 28, 36}) {
        ASSERT_TRUE(runUntil([&] { return !item->isPlaying(); }, 3000)) << stop;
        EXPECT_EQ(item->currentFrame(), stop);
        item->play();
        // Undoes the `play()` just above, so that the item rests at the front and nothing more can
        // be added to `heard`.
        if (stop == 36) {
            item->stop();
        }
    }
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{
                         {"PLAY_ITEM_1", 10}, {"NEW_ITEM", 12}, {"PLAY_ITEM_2", 19}, {"PLAY_ITEM_3", 28}}));
}

TEST_F(BoostArtTest, EveryRuleHasItsOrganItsItemsAndItsCinematicsWithOneCueEach) {
    const auto buddy = gameClip()->child<MovieClip>("drop_buddy");
    for (const auto rule : ruleNodes()) {
        SCOPED_TRACE(rule.attribute("id").as_string());
        auto vars = variables(rule);
        EXPECT_TRUE(buddy->child(vars["nameOrgan"] + "_idle"));
        EXPECT_EQ(vars["textInstruction"], "MJ_REBOOSTE_INSTRUCTIONS");
        // Whole maps are compared, so a cinematic too many fails just as a missing one or a second
        // cue does.
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
    }
}

TEST_F(BoostArtTest, EveryGameSoundIsInTheLibrary) {
    std::vector<std::string> names{"MUSIQUE_BANC_boucle", "Poubelle_vomie_boucle", "BANC_LOSE", "BANC_thymus_pleure"};
    // Adds `prefix` followed by 1 to `count`: `BANC_hyppo_content_0` with 3 gives
    // `BANC_hyppo_content_01` to `BANC_hyppo_content_03`. The zero belongs to the prefix, so this
    // holds for counts up to 9.
    const auto numbered = [&](const std::string& prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            names.push_back(prefix + std::to_string(n));
        }
    };
    numbered("BANC_joueur_saisie_objet_0", 3);
    numbered("BANC_joueur_donne_objet_a_poubelle_ou_organe_0", 2);
    numbered("BANC_Poubelle_GOOD_0", 3);
    numbered("POUBELLE_Good_SOUTIENS_0", 2);
    numbered("BANC_hyppo_content_0", 3);
    numbered("BANC_hyppo_enerve_0", 2);
    numbered("BANC_intestin_content_0", 5);
    // This prefix has no underscore before its zero, unlike its neighbours: the names are
    // `BANC_intestin_pleure01` and `BANC_intestin_pleure02`.
    numbered("BANC_intestin_pleure0", 2);
    numbered("BANC_thymus_content_0", 3);
    for (const auto& name : names) {
        EXPECT_TRUE(soundMs(name)) << name;
    }
}

TEST_F(BoostArtTest, TheInstructionIsWrittenInBothLanguages) {
    for (const char* lang : {"fr", "en"}) {
        pugi::xml_document dictionary;
        ASSERT_TRUE(
            dictionary.load_string(platform.files().readAsset(std::string("i18n/") + lang + "/i18n.xml").c_str()));
        // pugixml gives an empty string for a node that isn't there, so a missing entry fails here
        // like an empty one, without a null check.
        EXPECT_STRNE(
            dictionary.child("dico").find_child_by_attribute("elt", "id", "MJ_REBOOSTE_INSTRUCTIONS").text().get(), "")
            << lang;
    }
}

} // namespace
} // namespace client
