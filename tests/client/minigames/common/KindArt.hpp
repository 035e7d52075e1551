#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/load/Loader.hpp"
#include "support/SoundLength.hpp"
#include "support/Stepping.hpp"

namespace client {

/// What a kind's code relies on in its shipped rules and libraries, loaded through the real loader on the
/// headless platform: the base of a kind's art contract test. Its set-up loads the shared sounds, reads
/// `MJ/<kind>/rules.xml` and loads the game library that it names.
struct KindArt : ::testing::Test, headless::Stepping {
    static constexpr int CINEMATIC_FPS = 12;
    /// How far a cue may outlast its cinematic: its fade.
    static constexpr double CUE_TAIL_MS = 250;

    explicit KindArt(const std::string& kind) : folder("MJ/" + kind + "/") {}

    void SetUp() override {
        ASSERT_TRUE(rules.load_string(platform.files().readAsset(folder + "rules.xml").c_str()));
        // The shared sounds, as start-up loads them: a kind may play one.
        ASSERT_TRUE(load("sound/sound_common.clips"));
        game = load(folder + gameSwf());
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
    std::string gameSwf() const {
        return rules.child("data").child("rules").child("common").attribute("game_swf").as_string();
    }
    /// The game library's root child "mj".
    template <class Clip = runtime::MovieClip>
    std::shared_ptr<Clip> gameClip() const {
        return std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(game->content())->child<Clip>("mj");
    }
    std::shared_ptr<runtime::MovieClip> make(const std::string& linkage) {
        auto made = std::dynamic_pointer_cast<runtime::MovieClip>(domain().create(linkage));
        EXPECT_TRUE(made) << linkage;
        return made;
    }
    std::vector<pugi::xml_node> ruleNodes() const {
        std::vector<pugi::xml_node> found;
        for (auto rule : rules.child("data").child("rules").children("rule")) {
            found.push_back(rule);
        }
        return found;
    }
    static std::map<std::string, std::string> variables(pugi::xml_node rule) {
        std::map<std::string, std::string> found;
        for (auto variable : rule.child("variables").children("variable")) {
            found[variable.first_attribute().name()] = variable.first_attribute().value();
        }
        return found;
    }
    /// How long the sound of this linkage name lasts; nothing when no loaded library has it.
    std::optional<double> soundMs(const std::string& name) {
        const auto path = runtime.loader().domains().soundFile(name);
        if (!path) {
            return std::nullopt;
        }
        const auto length = headless::soundFileLength(platform.files().locateAsset(*path));
        return length ? std::optional<double>(*length) : std::nullopt;
    }

    /// Checks that the rule's three cinematics are in its cinematic library and last 2 to 4 seconds, and that each
    /// cue is a sound played once, that exists and, started on its frame, ends with its cinematic. Gives the cues a
    /// cinematic.
    std::map<std::string, int> checkCinematics(pugi::xml_node rule) {
        std::map<std::string, int> cues;
        const auto cinematics = load(folder + rule.attribute("cine_swf").as_string());
        if (!cinematics) {
            ADD_FAILURE() << "no cinematic library";
            return cues;
        }
        std::map<std::string, int> lengths;
        for (const char* which : {"cineIntro", "cineWin", "cineLose"}) {
            const std::string name = rule.attribute(which).as_string();
            const auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(cinematics->create(name));
            if (!clip) {
                ADD_FAILURE() << "no cinematic " << name;
                continue;
            }
            EXPECT_GE(clip->totalFrames(), 2 * CINEMATIC_FPS) << name;
            EXPECT_LE(clip->totalFrames(), 4 * CINEMATIC_FPS) << name;
            lengths[which] = clip->totalFrames();
        }
        for (auto sound : rule.child("soundCine").children("sound")) {
            const std::string cine = sound.attribute("cine").as_string();
            std::string name = sound.attribute("name").as_string();
            ++cues[cine];
            EXPECT_STREQ(sound.attribute("type").as_string(), "fx") << name;
            EXPECT_EQ(sound.attribute("loop").as_int(), 1) << name;
            if (!name.ends_with(".mp3")) {
                ADD_FAILURE() << name << " is no sound file";
                continue;
            }
            name.resize(name.size() - 4);
            const auto length = soundMs(name);
            EXPECT_TRUE(length) << "no sound " << name;
            if (length && lengths.contains(cine)) {
                const int from = sound.attribute("waiterFrame").as_int();
                EXPECT_LE(*length, (lengths[cine] - from) * 1000.0 / CINEMATIC_FPS + CUE_TAIL_MS)
                    << name << " outlasts its cinematic";
            }
        }
        return cues;
    }

    std::string folder;
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
    pugi::xml_document rules;
    std::shared_ptr<runtime::LoadedLibrary> game;
};

} // namespace client
