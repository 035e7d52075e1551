/*
 * Loads the six libraries of these screens and steps their timelines by hand to check where they
 * wait, stop or loop. create() hands out clips by class name from the shared domain, and tick()
 * moves them on by whole frames without the platform's clock. A test first brings a clip to a
 * known frame, then ticks further than needed to show that it holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/load/Loader.hpp"
#include "support/Stepping.hpp"

// The splash, the sunrise and the organ characters as their code drives them, loaded through the real loader and
// played on the headless platform. The menus' own parts are checked with the menus' code.
namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;

struct Character {
    const char* name;
    // With 0 the test ends after the three moods and leaves the sad clip alone.
    int sadLoop; // the frame of its "triste" clip where the sad loop starts; 0 when the code does not rely on one
};

const std::vector<Character> characters{
    {"ESTOMAC", 0},  {"HYPOPHYSE", 0}, {"REINS", 0},   {"INTESTIN", 0},         {"INTESTIN_LOVE", 0},
    {"POUMONS", 85}, {"CERVEAU", 0},   {"THYMUS", 32}, {"OVAIRES_PROSTATE", 0},
};

const std::vector<std::string> sounds{"CINE_INTRO_DU_JEU", "MIRTEL_GLIMBA_MUSIQUE_MENU", "CINE_jour_nuit",
                                      "CINE_jour_nuit_RESTART"};

constexpr int SPLASH_WAIT = 85;
// Turns the sunrise's length in seconds into frames: two to four seconds are 24 to 48 frames.
constexpr int CINEMATIC_FPS = 12;

struct MenuArtContractTest : ::testing::Test, headless::Stepping {
    void SetUp() override {
        for (const char* url :
             {"art/splash", "MJ/soleil_lever", "menu/danse", "menu/fr/menu", "menu/en/menu", "sound/sound_common"}) {
            load(url);
        }
    }

    void load(const std::string& url) {
        std::optional<runtime::LoadResult> result;
        runtime.loader().load(url, runtime::LoadKind::Library, *owner,
                              [&](const runtime::LoadResult& done) { result = done; });
        ASSERT_TRUE(runUntil([&] { return result.has_value(); })) << url;
        ASSERT_TRUE(result->success) << url << ": " << result->error;
    }

    std::shared_ptr<MovieClip> create(const std::string& name) {
        auto clip =
            std::dynamic_pointer_cast<MovieClip>(runtime.loader().domains().domain("current_domain").create(name));
        // A class that is missing and one that is not a clip both end here as null, so callers
        // check before use.
        EXPECT_TRUE(clip) << name << " is no clip";
        return clip;
    }

    static void tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            MovieClip::advanceAll();
        }
    }

    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
};

TEST_F(MenuArtContractTest, TheSplashWaitsAtItsFrameThenPlaysItsEndingOnceAndStops) {
    const auto splash = create("INTRO_MENU_CINE");
    ASSERT_TRUE(splash);
    const auto anim = std::dynamic_pointer_cast<MovieClip>(splash->getChildByName("anim"));
    ASSERT_TRUE(anim);
    ASSERT_GT(anim->totalFrames(), SPLASH_WAIT) << "the splash has an ending after its wait";
    anim->play();
    // Three times the full length, so a splash that did not stop at its wait would have run on
    // through its ending.
    tick(3 * anim->totalFrames());
    EXPECT_EQ(anim->currentFrame(), SPLASH_WAIT);
    EXPECT_FALSE(anim->isPlaying());
    anim->play();
    // Exactly the frames left after the wait, so the second play() lands on the last one; the ten
    // ticks below then show that it stays.
    tick(anim->totalFrames() - SPLASH_WAIT);
    EXPECT_EQ(anim->currentFrame(), anim->totalFrames());
    tick(10);
    EXPECT_EQ(anim->currentFrame(), anim->totalFrames()) << "the ending does not loop back into the title";
}

TEST_F(MenuArtContractTest, TheSunriseLastsTwoToFourSecondsAndStopsOnItsLastFrame) {
    const auto sunrise = create("SOLEIL_LEVER");
    ASSERT_TRUE(sunrise);
    EXPECT_GE(sunrise->totalFrames(), 2 * CINEMATIC_FPS);
    EXPECT_LE(sunrise->totalFrames(), 4 * CINEMATIC_FPS);
    // The sunrise starts without play(). After twice its length a looping clip would be back on
    // frame 1 instead of on its last.
    tick(2 * sunrise->totalFrames());
    EXPECT_EQ(sunrise->currentFrame(), sunrise->totalFrames());
}

// Each mood is a label that the end-of-day screen jumps to and that holds still; the lungs' and the thymus's sad
// clip plays its lead-in once, then loops from the frame where their sad sound starts.
TEST_F(MenuArtContractTest, EveryCharacterHoldsItsThreeMoodsAndItsSadLoop) {
    for (const Character& character : characters) {
        SCOPED_TRACE(character.name);
        const auto clip = create(character.name);
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->isPlaying()) << "the menu adds it as it is: it rests dancing";
        EXPECT_EQ(clip->currentLabel(), "danse");
        // "triste" has to come last: the loop leaves the character in that mood, and the check of
        // the sad clip below takes its first child there.
        for (const char* mood : {"danse", "idle", "triste"}) {
            clip->gotoAndStop(mood);
            EXPECT_EQ(clip->currentLabel(), mood);
            ASSERT_GT(clip->numChildren(), 0) << mood << " shows nothing";
            tick(5);
            EXPECT_EQ(clip->currentLabel(), mood) << "it stays in its mood";
        }
        if (character.sadLoop == 0) {
            continue;
        }
        const auto sad = std::dynamic_pointer_cast<MovieClip>(clip->getChildAt(0));
        ASSERT_TRUE(sad) << "the first child in its sad frame is a clip";
        ASSERT_GT(sad->totalFrames(), character.sadLoop);
        // The five ticks above have already moved the sad clip, so the remainder is counted from
        // its current frame. The tick that reaches the end sends it straight back: for THYMUS the
        // frame read next is 32, not the last one.
        tick(sad->totalFrames() - sad->currentFrame());
        EXPECT_EQ(sad->currentFrame(), character.sadLoop) << "past its end it loops from the sad frame";
        EXPECT_TRUE(sad->isPlaying());
    }
}

TEST_F(MenuArtContractTest, EverySoundOfTheseScreensExists) {
    std::string missing;
    for (const std::string& sound : sounds) {
        // Ids are collected first, so one failure lists all that are missing.
        if (!runtime.loader().domains().domain("current_domain").soundFile(sound)) {
            missing += " " + sound;
        }
    }
    EXPECT_EQ(missing, "") << "no sound library holds these";
}

} // namespace
} // namespace client
