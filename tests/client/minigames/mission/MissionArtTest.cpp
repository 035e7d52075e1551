/*
 * Checks the mission's art, rules, sounds and texts against what the game expects of them, without
 * playing a game. Clips are built from the loaded class domain, and their timelines are run on the
 * stepped clock to see where they stop. The rules are read as XML and compared with the frame
 * labels of those same clips, so a renamed label or a mistyped item shows up here. Loops over
 * rules, names and languages add the current one to their failure messages, as one test covers
 * many cases.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/load/Loader.hpp"
#include "support/SoundLength.hpp"
#include "support/Stepping.hpp"

namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;
using runtime::TextField;

/// Loads the mission's libraries through the real loader, as the controller does, into one class domain.
struct MissionArtTest : KindArt {
    MissionArtTest() : KindArt("mission") {}

    // Builds a new circle on each call, so a test can move its timeline without touching
    // another's.
    std::shared_ptr<MovieClip> circle() { return make("SHUFFLE_ZONE"); }
};

TEST_F(MissionArtTest, TheGameClipHoldsWhatTheViewFindsWithTheWarningHidden) {
    const auto mj = gameClip();
    const auto warning = mj->child<MovieClip>("warning_anim");
    EXPECT_FALSE(warning->visible()) << "its first frame hides the warning panel";
    const auto panel = warning->child<DisplayObjectContainer>("warning");
    panel->child<TextField>("txt1");
    panel->child<TextField>("txt2");
    mj->child<TextField>("target_counter");
    mj->child<TextField>("indication");
    mj->child<MovieClip>("target_icon");

    // The markers stand where the view puts the circles.
    const std::map<std::string, runtime::Point> places = {
        {"3_1", {405, 360}},  {"3_2", {712, 564}}, {"3_3", {1018, 360}}, {"4_1", {315, 290}},
        {"4_2", {1080, 290}}, {"4_3", {500, 620}}, {"4_4", {900, 620}},  {"5_1", {315, 290}},
        {"5_2", {1080, 290}}, {"5_3", {425, 620}}, {"5_4", {975, 620}},  {"5_5", {704, 425}}};
    // A key is the number of circles in play, then the circle's own number: "4_2" is the second of
    // four and names placeholder4_2. The positions must match exactly, with no tolerance.
    for (const auto& [index, at] : places) {
        const auto marker = mj->child("placeholder" + index);
        EXPECT_EQ(marker->x(), at.x) << index;
        EXPECT_EQ(marker->y(), at.y) << index;
    }
}

TEST_F(MissionArtTest, ACircleShowsItsItemWholeOnFrameSevenThenLeavesAndComesBack) {
    const auto zone = circle();
    zone->child<MovieClip>("props_selector");
    zone->child<runtime::SimpleButton>("bt_empty");
    for (const char* fx : {"fx_good", "fx_bad"}) {
        EXPECT_FALSE(zone->child(fx)->visible()) << fx << " is hidden by frame 1";
    }
    const auto fond = zone->child<MovieClip>("fond");
    EXPECT_EQ(fond->totalFrames(), 2) << "plain, then lit";
    ASSERT_GE(zone->totalFrames(), 8) << "frames 8 to the last lead back to frame 1";

    int pauses = 0;
    // The event is counted, not just noted, so that a circle sending it twice on one stop is
    // caught too.
    zone->addEventListener("PAUSE_ANIM", *owner, [&](runtime::Event&) { ++pauses; });
    ASSERT_TRUE(runUntil([&] { return pauses == 1; }, 2000));
    EXPECT_EQ(zone->currentFrame(), 7);
    // Half a second more tells a real stop from a clip that merely passes through frame 7.
    runFor(500);
    EXPECT_FALSE(zone->isPlaying()) << "it waits on frame 7 for the game";
    EXPECT_EQ(zone->currentFrame(), 7);
    EXPECT_EQ(pauses, 1);

    // Played on, it passes the last frame and reaches frame 1, where the next item is set, then frame 7 again.
    zone->play();
    // Remembers that the last frame was seen. Testing for frame 1 alone would also accept a clip
    // that jumps back early, say from frame 8.
    bool sawLast = false;
    ASSERT_TRUE(runUntil(
        [&] {
            sawLast = sawLast || zone->currentFrame() == zone->totalFrames();
            return sawLast && zone->currentFrame() == 1;
        },
        2000));
    // The second event proves that the cycle can repeat: the circle stops on frame 7 again without
    // being told to.
    ASSERT_TRUE(runUntil([&] { return pauses == 2; }, 2000));
    EXPECT_EQ(zone->currentFrame(), 7);
}

TEST_F(MissionArtTest, TheEffectsPlayOnceAndKeepTheirBadgeWhileHeld) {
    const auto zone = circle();
    for (const char* name : {"fx_good", "fx_bad"}) {
        const auto fx = zone->child<MovieClip>(name);
        // Rewinds first, so the effect is known to run through from its first frame to its last.
        fx->gotoAndStop(1);
        fx->play();
        runFor(2000);
        EXPECT_FALSE(fx->isPlaying()) << name;
        EXPECT_EQ(fx->currentFrame(), fx->totalFrames()) << name;
        // A last frame with nothing drawn would have no width, and the badge would vanish while
        // the circle is still held.
        EXPECT_GT(fx->getBounds(fx.get()).width, 0) << name << " still shows its badge";
    }
}

TEST_F(MissionArtTest, EveryRuleCanBeWonWithItemsOfItsOwnDay) {
    const auto selector = circle()->child<MovieClip>("props_selector");
    const auto icon = gameClip()->child<MovieClip>("target_icon");
    const auto rulesFound = ruleNodes();
    // The loop below takes a rule's place in the list as its day, so a missing or an extra rule
    // must stop the test here.
    ASSERT_EQ(rulesFound.size(), 9u);
    for (std::size_t day = 1; day <= rulesFound.size(); ++day) {
        const auto rule = rulesFound[day - 1];
        const std::string id = rule.attribute("id").as_string();
        SCOPED_TRACE(id);
        EXPECT_EQ(id, "mission_" + std::to_string(day));
        EXPECT_STREQ(rule.attribute("gauge").as_string(), "true");
        EXPECT_EQ(rule.attribute("maxPoint").as_int(), 4000);
        auto vars = variables(rule);
        const int circles = std::stoi(vars["nbCircle"]);
        const int needed = std::stoi(vars["nbItemsTouch"]);
        EXPECT_TRUE(circles >= 3 && circles <= 5);
        // The number of circles to touch can't exceed those in play, nor four: with 3 circles it
        // is 2 or 3, with 5 it is 2 to 4.
        EXPECT_TRUE(needed >= 2 && needed <= std::min(4, circles));
        EXPECT_GE(std::stoi(vars["time"]), 1);
        EXPECT_GT(std::stod(vars["coefPoint"]), 0);
        EXPECT_EQ(vars["textInstruction"], "MJ_MISSION_INSTRUCTIONS");
        // The target is the first item of the rule's own day, so the third rule must ask for j3_1.
        const std::string target = vars["itemTouch"];
        EXPECT_EQ(target, "j" + std::to_string(day) + "_1");
        // frameOfLabel gives -1 for an unknown label, and the icon could then not show the target.
        EXPECT_NE(icon->frameOfLabel(target), -1) << target << " on target_icon";

        // Counts the lists of each circle number.
        std::map<int, int> lists;
        for (auto pattern : rule.child("patterns").children("pattern")) {
            const int number = pattern.attribute("circle").as_int();
            EXPECT_TRUE(number >= 1 && number <= circles) << "circle " << number;
            ++lists[number];
            std::vector<std::string> items;
            std::string list = pattern.attribute("list").as_string();
            // Splits at semicolons. For "j1_1;j1_2", the first pass finds the separator at 4 and
            // takes four characters, then the second starts at 5, finds none and takes the rest.
            // The loop tests `to`, not `from`, so the last item is still added before it ends.
            for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
                to = list.find(';', from);
                items.push_back(list.substr(from, to == std::string::npos ? to : to - from));
            }
            EXPECT_EQ(items.size(), 5u) << list;
            // At least one target in a list means that the circle can become good, and at most two
            // of five leave three wrong items to avoid.
            const auto targets = std::count(items.begin(), items.end(), target);
            EXPECT_TRUE(targets == 1 || targets == 2) << list;
            for (const auto& item : items) {
                // Searching backwards from position 0 can match only at the start, so this tests
                // the prefix, such as "j2_" on day 2.
                EXPECT_EQ(item.rfind("j" + std::to_string(day) + "_", 0), 0u) << item << " is another day's";
                EXPECT_NE(selector->frameOfLabel(item), -1) << item << " on props_selector";
            }
        }
        // Goes through the circle numbers, not the map's entries, so a circle with no list at all
        // is reported as 0 instead of being passed over.
        for (int number = 1; number <= circles; ++number) {
            EXPECT_EQ(lists[number], 3) << "lists of circle " << number;
        }
    }
}

TEST_F(MissionArtTest, EveryRuleHasItsCinematicsAndCuesThatEndWithThem) {
    for (const auto rule : ruleNodes()) {
        const std::string id = rule.attribute("id").as_string();
        SCOPED_TRACE(id);
        // Comparing whole maps rejects a missing cinematic, a repeated one and an unexpected name
        // alike.
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
    }
}

TEST_F(MissionArtTest, TheGameSoundsAreInTheLibrary) {
    for (const char* name : {"MUSIQUE_APPARITION_PANNEAU_ATTENTION", "MUSIQUE_boucle_OBJET_TOUCHE",
                             "OBJET_joueur_clic_BON_boucle_Sequence01", "OBJET_joueur_clic_BON_boucle_Sequence02",
                             "OBJET_joueur_clic_BON_boucle_Sequence03", "OBJET_joueur_clic_BON_boucle_Sequence04",
                             "OBJET_joueur_clic_MAUVAIS_boucle"}) {
        const auto path = domain().soundFile(name);
        // Must stop the test on failure, as the next line dereferences the path.
        ASSERT_TRUE(path) << name;
        // A length can be read only if the file is there and is a sound, so this checks more than
        // the library's entry.
        EXPECT_TRUE(headless::soundFileLength(platform.files().locateAsset(*path))) << name;
    }
}

TEST_F(MissionArtTest, TheWarningAndCounterTextsFitTheirFieldsInBothLanguages) {
    const auto mj = gameClip();
    const auto panel = mj->child<MovieClip>("warning_anim")->child<DisplayObjectContainer>("warning");
    // A text field with the dictionary key of its text and the font size to measure it at. A null
    // key marks the counter, whose text is not translated.
    struct Field {
        std::shared_ptr<TextField> field;
        const char* key;
        double size;
    };
    const std::vector<Field> fields = {{panel->child<TextField>("txt1"), "MJ_MISSION_WARNING_TITLE", 74},
                                       {panel->child<TextField>("txt2"), "MJ_MISSION_WARNING_TEXT", 51},
                                       {mj->child<TextField>("target_counter"), nullptr, 60}};
    for (const char* lang : {"fr", "en"}) {
        pugi::xml_document dictionary;
        ASSERT_TRUE(
            dictionary.load_string(platform.files().readAsset(std::string("i18n/") + lang + "/i18n.xml").c_str()));
        // pugixml gives an empty string for an entry that doesn't exist, so a missing key comes
        // back as empty text and not as a failure.
        const auto text = [&](const char* key) {
            return std::string(dictionary.child("dico").find_child_by_attribute("elt", "id", key).text().get());
        };
        // The instructions have no field in this clip, so they are checked for presence but not
        // for size.
        EXPECT_FALSE(text("MJ_MISSION_INSTRUCTIONS").empty()) << lang;
        for (const auto& [field, key, size] : fields) {
            // Starts from the field's own style, so its font and other settings stay as the art
            // has them, and changes what affects the measure.
            auto style = field->style();
            style.size = size;
            style.wrap = true;
            style.multiline = true;
            field->setStyle(style);
            // "4/4" stands for the highest count, since the rules ask for four circles at most.
            field->setText(key != nullptr ? text(key) : "4/4");
            SCOPED_TRACE(std::string(lang) + " " + field->name());
            // Empty text would fit in any box, so without this check a missing translation would
            // pass the two below.
            EXPECT_FALSE(field->text().empty());
            EXPECT_LE(field->textHeight(), field->boxHeight());
            EXPECT_LE(field->textWidth(), field->boxWidth());
        }
    }
}

TEST_F(MissionArtTest, TheGameLibraryBringsThePointsBubble) {
    // Skipping keeps absent art apart from wrong art: once the definition exists, the checks below
    // apply.
    if (!domain().hasDefinition("POINTS_FEEDBACK")) {
        GTEST_SKIP() << "art/ingame.clips, which draws POINTS_FEEDBACK, is still a placeholder";
    }
    auto bubble = std::dynamic_pointer_cast<DisplayObjectContainer>(domain().create("POINTS_FEEDBACK"));
    ASSERT_TRUE(bubble);
    EXPECT_GE(bubble->child<MovieClip>("points_cont")->totalFrames(), 3);
}

} // namespace
} // namespace client
