#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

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

constexpr const char* FOLDER = "MJ/note/";
constexpr int CINEMATIC_FPS = 12;
constexpr double CUE_TAIL_MS = 250;
constexpr int FULL_FRAME = 101;
constexpr int STOCK_UP_FRAME = 112;
constexpr int STOCK_FRAMES = 6;

struct NoteArtTest : ::testing::Test, headless::Stepping {
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
    pugi::xml_document rules;
    std::shared_ptr<runtime::LoadedLibrary> game;

    void SetUp() override {
        ASSERT_TRUE(rules.load_string(platform.files().readAsset(std::string(FOLDER) + "rules.xml").c_str()));
        game = load(std::string(FOLDER) +
                    rules.child("data").child("rules").child("common").attribute("game_swf").as_string());
        ASSERT_TRUE(game);
    }

    std::shared_ptr<runtime::LoadedLibrary> load(const std::string& path) {
        std::optional<runtime::LoadResult> result;
        runtime.loader().load(path, runtime::LoadKind::Library, *owner,
                              [&](const runtime::LoadResult& done) { result = done; });
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(result && result->success) << path << ": " << (result ? result->error : "no answer");
        return result && result->success ? result->library : nullptr;
    }
    runtime::ClassDomain& domain() { return runtime.loader().domains().domain("current_domain"); }
    std::shared_ptr<MovieClip> gameClip() {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(game->content())->child<MovieClip>("mj");
    }
    std::vector<pugi::xml_node> ruleNodes() const {
        std::vector<pugi::xml_node> found;
        for (auto rule : rules.child("data").child("rules").children("rule")) {
            found.push_back(rule);
        }
        return found;
    }
    static std::string variable(pugi::xml_node rule, const char* name) {
        for (auto element : rule.child("variables").children("variable")) {
            if (std::string(element.first_attribute().name()) == name) {
                return element.first_attribute().value();
            }
        }
        return {};
    }
    std::optional<double> soundMs(const std::string& name) {
        const auto path = domain().soundFile(name);
        if (!path) {
            return std::nullopt;
        }
        const auto length = headless::soundFileLength(platform.files().locateAsset(*path));
        return length ? std::optional<double>(*length) : std::nullopt;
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
    const auto sheet = std::dynamic_pointer_cast<DisplayObjectContainer>(domain().create("SHEET_WRITTEN"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->child("collision_box"));
}

TEST_F(NoteArtTest, TheNotesClipRestsThenFinishesASheetOntoTheStock) {
    const auto notes = gameClip()->child<MovieClip>("notes");
    ASSERT_TRUE(notes);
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
        EXPECT_NE(mj->child<MovieClip>("teacher")->frameOfLabel(teacher), -1);
        EXPECT_NE(mj->child<MovieClip>("whiteboard")->frameOfLabel(teacher), -1);
        EXPECT_TRUE(mj->child<MovieClip>("friend")->child(variable(rule, "friend")));
        const auto cinematics = load(std::string(FOLDER) + rule.attribute("cine_swf").as_string());
        ASSERT_TRUE(cinematics);
        std::map<std::string, int> lengths;
        for (const char* which : {"cineIntro", "cineWin", "cineLose"}) {
            const std::string name = rule.attribute(which).as_string();
            const auto clip = std::dynamic_pointer_cast<MovieClip>(cinematics->create(name));
            ASSERT_TRUE(clip) << name;
            EXPECT_GE(clip->totalFrames(), 2 * CINEMATIC_FPS) << name;
            EXPECT_LE(clip->totalFrames(), 4 * CINEMATIC_FPS) << name;
            lengths[which] = clip->totalFrames();
        }
        std::map<std::string, int> cues;
        for (auto sound : rule.child("soundCine").children("sound")) {
            const std::string cine = sound.attribute("cine").as_string();
            std::string name = sound.attribute("name").as_string();
            ++cues[cine];
            EXPECT_STREQ(sound.attribute("type").as_string(), "fx");
            EXPECT_EQ(sound.attribute("loop").as_int(), 1);
            EXPECT_EQ(sound.attribute("waiterFrame").as_int(), 0);
            ASSERT_TRUE(name.ends_with(".mp3")) << name;
            name.resize(name.size() - 4);
            const auto length = soundMs(name);
            ASSERT_TRUE(length) << name;
            EXPECT_LE(*length, lengths[cine] * 1000 / CINEMATIC_FPS + CUE_TAIL_MS) << name << " outlasts its cinematic";
        }
        // The first day's win has strings over its cue.
        const int winCues = id == "note_1" ? 2 : 1;
        EXPECT_EQ(cues, (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", winCues}, {"cineLose", 1}}));
    }
}

TEST_F(NoteArtTest, EveryGameSoundIsInTheLibrary) {
    std::vector<std::string> names{"FOND_STEREO_BOUCLE_PROF_HISTOIRE", "FOND_STEREO_BOUCLE_PROF_MATHS",
                                   "FOND_STEREO_BOUCLE_PROF_SVT", "FEUILLE_pose_a_cote", "FEUILLE_joueur_prend"};
    for (int n = 1; n <= 5; ++n) {
        names.push_back("CRAYON_0" + std::to_string(n));
    }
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
        EXPECT_STRNE(dictionary.child("dico").find_child_by_attribute("elt", "id", "MJ_NOTE_INSTRUCTIONS").text().get(),
                     "")
            << lang;
    }
}

} // namespace
} // namespace client
