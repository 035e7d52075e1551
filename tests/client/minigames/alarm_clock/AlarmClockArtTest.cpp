/*
 * Compares shipped assets with the names, frame numbers and limits written here. A fixture turns
 * the loader's callbacks into plain calls that return the loaded library, clip or document, and
 * each test then inspects that result. No controller or view runs: the tests move the clips by
 * hand and let time pass where a clip has to play. Tests that look up sounds load a library first.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/load/Loader.hpp"
#include "support/Stepping.hpp"

// What the alarm clock's code relies on in its shipped libraries, rules, sounds and texts, loaded through the real
// loader on the headless platform.
namespace client {
namespace {

using runtime::MovieClip;

constexpr const char* kFolder = "MJ/alarm_clock/";
constexpr std::array kLanguages{"fr", "en"};
// Each prefix is put after "REVEIL_" to name an organ's tune: ESTOMAC gives REVEIL_ESTOMAC.
constexpr std::array kOrganPrefixes{"ESTOMAC", "HYPOPHYSE", "REINS",  "INTESTIN",        "INTESTIN_LOVE",
                                    "POUMONS", "CERVEAU",   "THYMUS", "OVAIRES_PROSTATE"};
// The dial's drawn zone edges, in degrees either side of twelve o'clock: best inside the first, middle inside the
// second, worst beyond.
constexpr double kBestEdge = 16;
constexpr double kMiddleEdge = 46;

struct AlarmClockArtTest : ::testing::Test, headless::Stepping {
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();

    // Steps the runtime until the loader has called back, so that a test can use the result on its
    // next line. A failed load or a wait that runs out fails the test but still returns, because
    // ASSERT cannot be used in a function that returns a value; callers therefore check the
    // library or bytes they take from it.
    runtime::LoadResult load(const std::string& url, runtime::LoadKind kind) {
        std::optional<runtime::LoadResult> result;
        runtime.loader().load(url, kind, *owner, [&](const runtime::LoadResult& done) { result = done; });
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(result && result->success) << (result ? result->error : url);
        return result.value_or(runtime::LoadResult{});
    }
    // When no text arrives the document stays empty, and pugixml lookups in it give empty nodes
    // and strings. The parser works on its own copy, so the document may outlive the loaded bytes.
    pugi::xml_document xml(const std::string& path) {
        const auto text = load(path, runtime::LoadKind::Text);
        pugi::xml_document doc;
        EXPECT_TRUE(text.bytes && doc.load_string(text.bytes->c_str())) << path;
        return doc;
    }
    // Null when the library fails to load, when its content is not a container, or when that
    // content has no clip called mj.
    std::shared_ptr<MovieClip> gameClip(const char* language) {
        const auto library = load(std::string(kFolder) + language + "/mj_reveil", runtime::LoadKind::Library).library;
        if (!library) {
            return nullptr;
        }
        auto content = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(library->content());
        return content ? content->child<MovieClip>("mj") : nullptr;
    }
    bool soundExists(const std::string& name) { return runtime.loader().domains().soundFile(name).has_value(); }
};

// Goes by a part of the name, so the number at the end does not matter: zone_bof03 is middle.
// Whatever holds neither word counts as worst, an empty label included.
std::string classOfLabel(const std::string& label) {
    if (label.find("zone_cool") != std::string::npos) {
        return "best";
    }
    return label.find("zone_bof") != std::string::npos ? "middle" : "worst";
}
// The zones are symmetric about twelve o'clock, so the sign is dropped: -30 becomes 30, which is
// middle. An edge belongs to the zone outside it: 16 is middle and 46 is worst.
std::string classOfAngle(double degrees) {
    const double off = std::abs(degrees);
    return off < kBestEdge ? "best" : off < kMiddleEdge ? "middle" : "worst";
}

TEST_F(AlarmClockArtTest, EachLanguageHasTheDialWithItsZonesFeedbacksAndWords) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const auto mj = gameClip(language);
        ASSERT_TRUE(mj) << "the root child mj";
        EXPECT_TRUE(mj->child<runtime::TextField>("indication")) << "the view base's instruction field";
        const auto dial = mj->child<MovieClip>("alarm_clock_anime");
        ASSERT_TRUE(dial);
        const auto reveil = dial->child<MovieClip>("reveil");
        ASSERT_TRUE(reveil);
        // The dial carries the labels and reveil carries the needle. Both are sent to the same
        // frame number, so their timelines must be equally long.
        EXPECT_EQ(reveil->totalFrames(), dial->totalFrames());
        EXPECT_GE(dial->totalFrames(), 120) << "the cue frames lie on the dial";
        for (int zone = 1; zone <= 5; ++zone) {
            SCOPED_TRACE(zone);
            const auto clip = reveil->child<MovieClip>("zone_" + std::to_string(zone));
            ASSERT_TRUE(clip);
            EXPECT_TRUE(clip->child<runtime::TextField>("txt")) << "the zone's word is written where it is drawn";
            EXPECT_TRUE(reveil->child<MovieClip>("feedback_" + std::to_string(zone)));
        }
    }
}

// Each frame's label must name the zone that the needle is drawn over, or a stop pays for another zone than shown.
TEST_F(AlarmClockArtTest, EveryFrameIsLabelledWithTheZoneUnderTheNeedle) {
    const auto dial = gameClip("fr")->child<MovieClip>("alarm_clock_anime");
    const auto reveil = dial->child<MovieClip>("reveil");
    const auto needle = reveil->getChildByName("needle");
    ASSERT_TRUE(needle);
    std::set<std::string> names;
    for (const auto& label : dial->currentLabels()) {
        names.insert(label.name);
    }
    // The whole set is compared, so an added label fails as well as a missing one. The numbering
    // has gaps: there is no zone_nulle03 and no zone_cool02.
    EXPECT_EQ(names, (std::set<std::string>{"zone_nulle01", "zone_nulle02", "zone_nulle04", "zone_bof01", "zone_bof02",
                                            "zone_bof03", "zone_bof04", "zone_cool01", "zone_cool03"}));
    // Frames before the first label would have none, and classOfLabel would pass them off as
    // worst.
    ASSERT_EQ(dial->currentLabels().front().frame, 1) << "every frame lies under a label";
    for (int frame = 1; frame <= dial->totalFrames(); ++frame) {
        dial->gotoAndStop(frame);
        reveil->gotoAndStop(frame);
        EXPECT_EQ(classOfLabel(dial->currentLabel()), classOfAngle(needle->rotation()))
            << "frame " << frame << ", " << dial->currentLabel() << " at " << needle->rotation() << " degrees";
    }
    // The cue frames: left end, middle, right end, middle again; the wrap goes back to the left end.
    const std::map<int, std::string> cues{{2, "left"}, {39, "middle"}, {81, "right"}, {120, "middle"}, {1, "left"}};
    for (const auto& [frame, where] : cues) {
        reveil->gotoAndStop(frame);
        const double angle = needle->rotation();
        // Left and right mean the worst zones at either end; the middle takes in all between them,
        // both edges included.
        const std::string seen = angle < -kMiddleEdge ? "left" : angle > kMiddleEdge ? "right" : "middle";
        EXPECT_EQ(seen, where) << "frame " << frame;
    }
}

// The view stops the zones at frame 1 and plays a zone and its feedback from frame 1 on a stop: both must then run
// to their end and hold it, not stop again where they rest.
TEST_F(AlarmClockArtTest, AZoneAndItsFeedbackPlayOnceFromFrameOneAndHold) {
    const auto reveil = gameClip("en")->child<MovieClip>("alarm_clock_anime")->child<MovieClip>("reveil");
    for (int zone = 1; zone <= 5; ++zone) {
        for (const std::string part : {"zone_", "feedback_"}) {
            SCOPED_TRACE(part + std::to_string(zone));
            const auto clip = reveil->child<MovieClip>(part + std::to_string(zone));
            clip->gotoAndStop(1);
            // A clip that started by itself would have left frame 1 by now.
            runFor(200);
            EXPECT_EQ(clip->currentFrame(), 1) << "rests until the stop";
            clip->gotoAndPlay(1);
            runFor(3000);
            // A clip of one frame would pass the next check without having played.
            EXPECT_GT(clip->totalFrames(), 1);
            EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
            EXPECT_FALSE(clip->isPlaying());
        }
    }
}

TEST_F(AlarmClockArtTest, SoundsOfTheNeedleZonesOrgansAndEndingsExist) {
    // The clip itself is not used; its library is loaded because sound names are looked up in the
    // loader's domains.
    ASSERT_TRUE(gameClip("fr"));
    std::vector<std::string> names{"AIGUILLE_REVEIL_gauche_seq01",
                                   "AIGUILLE_REVEIL_gauche_seq02",
                                   "AIGUILLE_REVEIL_droite_seq01",
                                   "AIGUILLE_REVEIL_milieu_seq01",
                                   "AIGUILLE_REVEIL_milieu_seq02",
                                   "REVEIL_BOF",
                                   "REVEIL_PAS_MAL",
                                   "REVEIL_PARFAIT",
                                   "CINE_reveil_out1",
                                   "CINE_reveil_out2",
                                   "CINE_reveil_out3"};
    for (const char* prefix : kOrganPrefixes) {
        names.push_back(std::string("REVEIL_") + prefix);
    }
    for (const auto& name : names) {
        EXPECT_TRUE(soundExists(name)) << name;
    }
}

// The nine rules, their cinematics and cues, against the cinematic library they name.
TEST_F(AlarmClockArtTest, RulesRiseInDifficultyAndNameCinematicsAndCuesThatExist) {
    const auto doc = xml(std::string(kFolder) + "rules.xml");
    const auto rules = doc.child("data").child("rules");
    EXPECT_STREQ(rules.child("common").attribute("game_swf").value(), "mj_reveil.clips");
    // Keeps each library by file name, so rules that name the same file load it once.
    std::map<std::string, std::shared_ptr<runtime::LoadedLibrary>> cinematics;
    int day = 0;
    int lastSpeed = 0;
    int lastTime = 1000;
    for (const auto rule : rules.children("rule")) {
        ++day;
        SCOPED_TRACE(rule.attribute("id").value());
        EXPECT_EQ(rule.attribute("id").value(), "alarm_clock_" + std::to_string(day));
        // An attribute object is true when the attribute exists, whatever its value, so even
        // gauge="false" would fail here.
        EXPECT_FALSE(rule.attribute("gauge") || rule.attribute("cineIntro") || rule.attribute("firstGame"));
        std::map<std::string, std::string> variables;
        for (const auto variable : rule.child("variables").children("variable")) {
            // A variable is written as the name and value of its element's first attribute:
            // speed="1" is stored as variables["speed"] = "1".
            variables[variable.first_attribute().name()] = variable.first_attribute().value();
        }
        EXPECT_EQ(variables["textInstruction"], "MJ_REVEIL_INSTRUCTIONS");
        // A missing variable reads as an empty string, on which std::stoi throws, and that fails
        // the test. Equal speeds or times on successive days are allowed; only a step back towards
        // easier fails.
        const int speed = std::stoi(variables["speed"]);
        const int time = std::stoi(variables["time"]);
        EXPECT_GE(speed, lastSpeed);
        EXPECT_LE(time, lastTime);
        lastSpeed = speed;
        lastTime = time;
        EXPECT_LT(std::stod(variables["coefZone1"]), std::stod(variables["coefZone2"]));
        EXPECT_LT(std::stod(variables["coefZone2"]), std::stod(variables["coefZone3"]));

        const std::string file = rule.attribute("cine_swf").value();
        // A reference into the map: a new entry starts null, and the load below fills it in place.
        auto& library = cinematics[file];
        if (!library) {
            library = load(kFolder + file, runtime::LoadKind::Library).library;
        }
        ASSERT_TRUE(library) << file;
        for (const char* cine : {"cineWin", "cineLose"}) {
            EXPECT_TRUE(library->hasDefinition(rule.attribute(cine).value())) << cine;
        }
        for (const auto sound : rule.child("soundCine").children("sound")) {
            std::string name = sound.attribute("name").value();
            // The rules name the file and the loader knows the sound without its extension. A name
            // without ".mp3" is kept whole, since rfind then gives npos.
            EXPECT_TRUE(soundExists(name.substr(0, name.rfind(".mp3")))) << name;
        }
    }
    // Without this count, a file with no rules would pass, as the loop would never run.
    EXPECT_EQ(day, 9);
}

TEST_F(AlarmClockArtTest, TheThreeEndingsLastTwoToFourSecondsAtTwelveFrames) {
    const auto library = load(std::string(kFolder) + "reveil_cine", runtime::LoadKind::Library).library;
    ASSERT_TRUE(library);
    for (const char* name : {"REVEIL_OUT_1", "REVEIL_OUT_2", "REVEIL_OUT_3"}) {
        const auto clip = std::dynamic_pointer_cast<MovieClip>(library->create(name));
        ASSERT_TRUE(clip) << name;
        // At twelve frames a second, 24 frames last two seconds and 48 last four.
        EXPECT_GE(clip->totalFrames(), 24) << name;
        EXPECT_LE(clip->totalFrames(), 48) << name;
    }
}

TEST_F(AlarmClockArtTest, BothDictionariesHoldTheTexts) {
    for (const char* language : kLanguages) {
        const auto doc = xml(std::string("i18n/") + language + "/i18n.xml");
        for (const char* key :
             {"MJ_REVEIL_INSTRUCTIONS", "MJ_REVEIL_ZONE_NULLE", "MJ_REVEIL_ZONE_BOF", "MJ_REVEIL_ZONE_COOL"}) {
            // A missing entry gives an empty node whose text is "", so a missing key and a blank
            // text both fail.
            const auto text = doc.child("dico").find_child_by_attribute("elt", "id", key).text();
            EXPECT_FALSE(std::string(text.get()).empty()) << language << " " << key;
        }
    }
}

} // namespace
} // namespace client
