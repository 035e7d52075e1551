/*
 * Compares the path game's shipped data with the names, values and pixels written here, without
 * playing a game. The KindArt base supplies the game clip, the rule nodes and the cinematics
 * check. A layout number from 1 to 3 ties the data together: it is a rule's framePath, a frame of
 * the clip and the suffix of the names of that layout's parts. The tests of cinematics and sounds
 * ask for gameClip() first, though they use nothing of the clip itself, and stop if it does not
 * come.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/BitmapData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/load/Loader.hpp"
#include "support/SoundLength.hpp"
#include "support/Stepping.hpp"

// What the path game's code relies on in its shipped libraries, rules, sounds and texts, loaded through the real
// loader on the headless platform.
namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;

// Holds no alpha byte, as it is compared with getPixel(). The match is exact, so a road of a
// slightly different shade fails.
constexpr std::uint32_t PATH_COLOUR = 0x706D65;

struct MiamArtTest : KindArt {
    MiamArtTest() : KindArt("miam") {}
};

TEST_F(MiamArtTest, TheRulesHoldTheShippedValues) {
    // Keyed by rule id, then by variable name. The values are text and are compared as text, so
    // "15.0" would not match "15".
    const std::map<std::string, std::map<std::string, std::string>> expected{
        {"miam_1",
         {{"time", "15"},
          {"sizeLine", "20"},
          {"framePath", "1"},
          {"pointBySecondPhysic", "202"},
          {"touchPerfect", "200"},
          {"coefPointMental", "9000"}}},
        {"miam_4",
         {{"time", "12"},
          {"sizeLine", "25"},
          {"framePath", "2"},
          {"pointBySecondPhysic", "320"},
          {"touchPerfect", "220"},
          {"coefPointMental", "7500"}}},
        {"miam_7",
         {{"time", "11"},
          {"sizeLine", "25"},
          {"framePath", "3"},
          {"pointBySecondPhysic", "560"},
          {"touchPerfect", "300"},
          {"coefPointMental", "6000"}}},
    };
    const auto found = ruleNodes();
    // The count catches a rule added or dropped, and contains() below an unknown id, on which
    // expected.at() would throw.
    ASSERT_EQ(found.size(), expected.size());
    for (const auto rule : found) {
        const std::string id = rule.attribute("id").as_string();
        SCOPED_TRACE(id);
        ASSERT_TRUE(expected.contains(id));
        EXPECT_STREQ(rule.attribute("gauge").as_string(), "true");
        EXPECT_EQ(rule.attribute("maxPoint").as_int(), 3000);
        auto vars = variables(rule);
        for (const auto& [name, value] : expected.at(id)) {
            EXPECT_EQ(vars[name], value) << name;
        }
        // Variables that have the same value in all three rules, kept out of the table above.
        const std::map<std::string, std::string> shared{{"textInstruction", "MJ_TRACER_INSTRUCTIONS"},
                                                        {"pointMaxPhysic", "3000"},
                                                        {"pointMaxMental", "3000"},
                                                        {"objTouchGood", "0"}};
        for (const auto& [name, value] : shared) {
            EXPECT_EQ(vars[name], value) << name;
        }
    }
}

TEST_F(MiamArtTest, TheGameClipHoldsThreeLayoutsHiddenByItsFirstFrame) {
    const auto mj = gameClip();
    ASSERT_TRUE(mj);
    EXPECT_EQ(mj->totalFrames(), 3);
    // The clip must stand still, since its frame is what selects a layout.
    EXPECT_FALSE(mj->isPlaying());
    // The result is unused: looking the child up by name and type is the whole check. The same
    // goes for "character_idle" below.
    mj->child<runtime::TextField>("indication");
    for (int layout = 1; layout <= 3; ++layout) {
        // Comes before the lookups, so that the children are those of this layout's frame.
        mj->gotoAndStop(layout);
        SCOPED_TRACE(layout);
        const std::string suffix = std::to_string(layout);
        // The number follows "path_" bare but has a zero before it in the other two names: layout
        // 2 has path_2, character_02 and target_02.
        const auto path = mj->child("path_" + suffix);
        const auto character = mj->child<MovieClip>("character_0" + suffix);
        const auto target = mj->child<DisplayObjectContainer>("target_0" + suffix);
        if (layout == 1) {
            // One visible part of the three is enough to fail.
            EXPECT_FALSE(path->visible() || character->visible() || target->visible()) << "frame 1 hides them";
        }
        character->child<MovieClip>("character_idle");
        EXPECT_NE(character->frameOfLabel("walk"), -1);
        EXPECT_NE(character->frameOfLabel("idle"), -1);
        // The view puts the line just below the character: the path must lie under it.
        EXPECT_LT(mj->getChildIndex(path.get()), mj->getChildIndex(character.get()));
        // A snapshot is sized by the path's width and height and drawn without a matrix, in the
        // path's own coordinates. A scale other than 1 would make the two disagree, and a drawing
        // that reached into negative coordinates would be cut off.
        EXPECT_EQ(path->scaleX(), 1);
        EXPECT_EQ(path->scaleY(), 1);
        EXPECT_GE(path->getBounds(path.get()).x, 0) << "the path's origin is its top left corner";
        EXPECT_GE(path->getBounds(path.get()).y, 0);
    }
}

// The road's centre line, in the path's own coordinates: both ends and a bend of each layout.
struct RoadPoints {
    int layout;
    std::array<runtime::Point, 3> onRoad;
};
// These follow the curves of MiamPilot::roadLocal(). Layout 2 has both ends and the join of its
// two curves; layout 3 has its first, second and last corners. For layout 1 the middle of the
// curve, at t = 0.5, is (461.25, 75), close to the (465, 75) used here.
constexpr std::array<RoadPoints, 3> ROADS{{{1, {{{90, 180}, {465, 75}, {840, 180}}}},
                                           {2, {{{100, 340}, {480, 100}, {860, 340}}}},
                                           {3, {{{100, 380}, {300, 120}, {860, 380}}}}}};

TEST_F(MiamArtTest, TheSnapshotReadsTheRoadColourExactlyAtEveryScreenSize) {
    for (const double scale : {1.0, 0.62, 1.4}) {
        // Set before gameClip(), so that each scale gets a clip obtained under it.
        platform.screen().setScale(scale);
        const auto mj = gameClip();
        ASSERT_TRUE(mj);
        for (const auto& [layout, points] : ROADS) {
            SCOPED_TRACE("scale " + std::to_string(scale) + " layout " + std::to_string(layout));
            const auto path = mj->child("path_" + std::to_string(layout));
            const auto bounds = path->getBounds(path.get());
            runtime::BitmapData snapshot(static_cast<int>(path->width()), static_cast<int>(path->height()), true);
            snapshot.draw(*path);
            for (const auto& point : points) {
                // A finger's width about the centre line is road.
                for (const double dx : {-30.0, 0.0, 30.0}) {
                    // For the first point of layout 1, (90, 180), this reads x = 60, 90 and 120 at
                    // y = 180. An edge blended into the road at one of them would fail.
                    EXPECT_EQ(snapshot.getPixel(static_cast<int>(point.x + dx), static_cast<int>(point.y)), PATH_COLOUR)
                        << point.x + dx << "," << point.y;
                }
            }
            // Without this, a snapshot filled with the road colour from edge to edge would pass.
            EXPECT_NE(snapshot.getPixel(2, 2), PATH_COLOUR) << "the corner is off the road";
            EXPECT_GE(bounds.width, 800);
        }
    }
}

TEST_F(MiamArtTest, EveryRuleHasItsCinematicsAndCuesThatEndWithThem) {
    ASSERT_TRUE(gameClip());
    for (const auto rule : ruleNodes()) {
        const std::string id = rule.attribute("id").as_string();
        SCOPED_TRACE(id);
        // The whole map is compared, so a cinematic too many fails as well as one that is missing.
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
    }
}

TEST_F(MiamArtTest, TheGameSoundsAndTextsAreThere) {
    ASSERT_TRUE(gameClip());
    for (const char* name : {"BOUCLE_cours_de_recree", "RECREE_marche_coeur_boucle"}) {
        EXPECT_TRUE(soundMs(name)) << name;
    }
    EXPECT_TRUE(runtime.loader().domains().domain("current_domain").hasDefinition("POINTS_FEEDBACK"));
    for (const char* lang : {"fr", "en"}) {
        pugi::xml_document dictionary;
        // An assertion, as a dictionary that does not parse leaves nothing to search.
        ASSERT_TRUE(
            dictionary.load_string(platform.files().readAsset(std::string("i18n/") + lang + "/i18n.xml").c_str()));
        // The id is the textInstruction of the rules. pugixml gives a null node for a missing root
        // or entry, which reads as false, so either one fails here without a crash.
        EXPECT_TRUE(dictionary.child("dico").find_child_by_attribute("elt", "id", "MJ_TRACER_INSTRUCTIONS")) << lang;
    }
}

} // namespace
} // namespace client
