#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

// What the sequence game's code relies on in its shipped rules, libraries, sounds and texts, loaded through the
// real loader on the headless platform.
namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;

/// One scene and what it must draw: the characters that take part and the voices of its sound group.
struct Scene {
    const char* rule;
    const char* bg;
    int armed;
    /// The mirror of a pair, without a button; 0 for none.
    int mirror;
    std::vector<std::string> sounds;
};

const std::vector<Scene> SCENES{
    {"simon_3",
     "GAME_1",
     4,
     0,
     {"MUSIQUE_boucle_SIMON_Foot", "SIMON_Foot_ERREUR", "SIMON_Foot_Victoire", "SIMON_Foot_REIN_MEC",
      "SIMON_Foot_ESTOMAC", "SIMON_Foot_REIN_FILLE", "SIMON_Foot_HYPO"}},
    {"simon_6",
     "GAME_2",
     5,
     6,
     {"MUSIQUE_boucle_SIMON_Volley", "SIMON_Volley_ERREUR", "SIMON_Volley_Victoire", "SIMON_Volley_ESTOMAC",
      "SIMON_Volley_REINS", "SIMON_Volley_HYPO", "SIMON_Volley_INTESTIN", "SIMON_Volley_POUMONS"}},
    {"simon_9",
     "GAME_3",
     6,
     0,
     {"MUSIQUE_boucle_SIMON_Disco", "SIMON_Disco_ERREUR", "SIMON_Disco_Victoire", "SIMON_Disco_INTESTIN",
      "SIMON_Disco_ESTOMAC", "SIMON_Disco_THYMUS", "SIMON_Disco_PROSTATE", "SIMON_Disco_UTERUS", "SIMON_Disco_HYPO"}},
};

struct SimonArtTest : KindArt {
    SimonArtTest() : KindArt("simon") {}

    pugi::xml_node rule(const char* id) const {
        return rules.child("data").child("rules").find_child_by_attribute("rule", "id", id);
    }
    /// A good or bad clip rests on frame 1 and, played from frame 2, reaches its last frame within `within`
    /// frames.
    void expectPlaysOnce(MovieClip& clip, int within) {
        runFor(200);
        EXPECT_EQ(clip.currentFrame(), 1) << clip.name() << " rests";
        EXPECT_GT(clip.totalFrames(), 2) << clip.name();
        EXPECT_LE(clip.totalFrames(), within) << clip.name();
        clip.gotoAndPlay(2);
        ASSERT_TRUE(runUntil([&] { return clip.currentFrame() == clip.totalFrames(); }, 3000)) << clip.name();
        runFor(200);
        EXPECT_EQ(clip.currentFrame(), clip.totalFrames()) << clip.name() << " stays on its last frame";
    }
};

TEST_F(SimonArtTest, TheGameClipHoldsTheInstructionField) {
    const auto mj = gameClip();
    ASSERT_TRUE(mj);
    EXPECT_TRUE(mj->child<runtime::TextField>("indication"));
}

// Each scene draws every character that takes part, its mirror, the heart and a button for each armed character.
// A good animation ends before the quickest demonstration's next step; a bad one before the replay.
TEST_F(SimonArtTest, EachSceneDrawsItsCharactersTheirStatesAndTheirButtons) {
    for (const Scene& scene : SCENES) {
        SCOPED_TRACE(scene.bg);
        const auto variables = KindArt::variables(rule(scene.rule));
        EXPECT_EQ(variables.at("bg"), scene.bg);
        EXPECT_EQ(std::stoi(variables.at("nbPersosActive")), scene.armed);
        const int quickest = std::stoi(variables.at("speedSequence"));
        const auto clip = make(scene.bg);
        ASSERT_TRUE(clip);
        std::vector<std::string> characters{"player"};
        for (int n = 1; n <= scene.armed; ++n) {
            characters.push_back("character_" + std::to_string(n));
            EXPECT_TRUE(clip->getChildByName("bt_" + std::to_string(n))) << n;
        }
        EXPECT_FALSE(clip->getChildByName("bt_" + std::to_string(scene.armed + 1))) << "only the armed have buttons";
        if (scene.mirror) {
            characters.push_back("character_" + std::to_string(scene.mirror));
            EXPECT_EQ(variables.at("pair"), "2_" + std::to_string(scene.mirror));
        }
        for (const auto& name : characters) {
            ASSERT_TRUE(clip->child<MovieClip>(name)) << name;
            expectPlaysOnce(*clip->child<MovieClip>(name + "_good"), quickest - 1);
            expectPlaysOnce(*clip->child<MovieClip>(name + "_bad"), 45);
        }
    }
}

// Every armed button lies within the narrowest screen, is large enough for a finger and overlaps no other.
TEST_F(SimonArtTest, TheButtonsFitTheNarrowestScreenApart) {
    for (const Scene& scene : SCENES) {
        SCOPED_TRACE(scene.bg);
        const auto clip = make(scene.bg);
        ASSERT_TRUE(clip);
        std::vector<runtime::Rect> boxes;
        for (int n = 1; n <= scene.armed; ++n) {
            const auto box = clip->child("bt_" + std::to_string(n))->getBounds(clip.get());
            EXPECT_GE(box.x, 188) << n;
            EXPECT_LE(box.right(), 1212) << n;
            EXPECT_LE(box.bottom(), 768) << n;
            EXPECT_GE(box.width, 88) << n;
            EXPECT_GE(box.height, 88) << n;
            for (const auto& other : boxes) {
                EXPECT_FALSE(box.intersects(other)) << n;
            }
            boxes.push_back(box);
        }
    }
}

TEST_F(SimonArtTest, EveryGameSoundIsInTheLibrary) {
    for (const Scene& scene : SCENES) {
        for (const auto& name : scene.sounds) {
            EXPECT_TRUE(soundMs(name)) << name;
        }
    }
}

// 11, 20 and 25 different sequences of 4, 5 and 6 steps, each over the characters that take part.
TEST_F(SimonArtTest, EveryRuleHasItsSequencesItsCinematicsAndItsCues) {
    struct Sequences {
        std::size_t count;
        std::size_t steps;
    };
    const std::map<std::string, Sequences> expected{{"simon_3", {11, 4}}, {"simon_6", {20, 5}}, {"simon_9", {25, 6}}};
    for (const auto node : ruleNodes()) {
        const std::string id = node.attribute("id").as_string();
        SCOPED_TRACE(id);
        const int armed = std::stoi(variables(node).at("nbPersosActive"));
        std::set<std::string> lists;
        for (const auto pattern : node.child("patterns").children("pattern")) {
            const std::string list = pattern.attribute("list").as_string();
            lists.insert(list);
            std::size_t steps = 0;
            for (std::size_t from = 0; from <= list.size(); ++steps) {
                const std::size_t to = std::min(list.find(';', from), list.size());
                const int n = std::stoi(list.substr(from, to - from));
                EXPECT_GE(n, 1) << list;
                EXPECT_LE(n, armed) << list;
                from = to + 1;
            }
            EXPECT_EQ(steps, expected.at(id).steps) << list;
        }
        EXPECT_EQ(lists.size(), expected.at(id).count) << "all different";
        EXPECT_EQ(checkCinematics(node),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
    }
}

TEST_F(SimonArtTest, TheTextsAreWrittenInBothLanguages) {
    for (const char* lang : {"fr", "en"}) {
        pugi::xml_document dictionary;
        ASSERT_TRUE(
            dictionary.load_string(platform.files().readAsset(std::string("i18n/") + lang + "/i18n.xml").c_str()));
        for (const char* key : {"MJ_SIMON_INSTRUCTIONS", "SIMON_PLAYER_PLAY", "SIMON_PLAYER_LOSE"}) {
            EXPECT_STRNE(dictionary.child("dico").find_child_by_attribute("elt", "id", key).text().get(), "")
                << lang << " " << key;
        }
    }
}

} // namespace
} // namespace client
