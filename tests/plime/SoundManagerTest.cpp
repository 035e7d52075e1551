/*
 * Plays sounds through the mixer on the headless platform and reads back from plays() what the
 * audio output did, one entry for each pass or resumed part, with its position and volume. Time is
 * virtual, so runFor() decides how far a sound has come. The mixer files sounds by id and by group
 * and drops a sound when its passes end or it is stopped, while the group keeps its volume. The
 * last test drives the music and effects that play through it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SoundFixture.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/sound/CAudioManager.hpp"
#include "plime/sound/CSoundManager.hpp"

namespace plime {
namespace {

using SoundManagerTest = SoundFixture;

CSoundManager& mixer() {
    return CSoundManager::getInstance();
}

// A count of 0 loops without end. In 5000 ms one pass of SHORT (300 ms) and three of LOOP (1 s
// each) are over and their ids find nothing, while the endless SHORT has started about 17 passes
// and is still filed.
TEST_F(SoundManagerTest, LoopsPlayBackToBackAndEndTheSound) {
    const auto once = mixer().playFromLibrary("SHORT", 1, 1, "fx", "once");
    const auto thrice = mixer().playFromLibrary("LOOP", 3, 0.5, "fx", "thrice");
    const auto endless = mixer().playFromLibrary("SHORT", 0, 1, "fx", "endless");
    ASSERT_EQ(once, "once");
    ASSERT_EQ(thrice, "thrice");
    ASSERT_EQ(endless, "endless");
    runFor(5000);

    std::vector<const headless::SoundPlay*> loop;
    for (const auto& play : plays()) {
        if (play.name == "LOOP") {
            loop.push_back(&play);
        }
    }
    ASSERT_EQ(loop.size(), 3U);
    for (std::size_t pass = 0; pass < loop.size(); ++pass) {
        EXPECT_EQ(loop[pass]->pass, static_cast<int>(pass)) << "one play, looped by the platform";
    }
    for (std::size_t pass = 1; pass < loop.size(); ++pass) {
        // The next pass starts at the very time the last one ends: no frame waits in between.
        EXPECT_DOUBLE_EQ(loop[pass]->start, loop[pass - 1]->start + loop[pass - 1]->length);
        EXPECT_DOUBLE_EQ(loop[pass]->volume, 0.5);
    }
    EXPECT_FALSE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("once")));
    EXPECT_FALSE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("thrice")));
    EXPECT_TRUE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("endless")));
    EXPECT_GE(std::count_if(plays().begin(), plays().end(), [](const auto& p) { return p.name == "SHORT"; }), 10);
}

// The pause at 1200 ms ends the first play, and the 5000 ms after it add nothing. Resuming makes a
// second play from 1200, whose remaining 1800 ms are followed by the second pass from 0, so two
// passes show as three plays.
TEST_F(SoundManagerTest, PauseResumesFromThePositionAndKeepsThePassesLeft) {
    mixer().playFromLibrary("LONG", 2, 1, "fx", "long");
    runFor(1200);
    mixer().togglePause("long");
    runFor(5000);
    ASSERT_EQ(plays().size(), 1U);
    EXPECT_TRUE(plays()[0].stopped);

    mixer().togglePause("long");
    ASSERT_EQ(plays().size(), 2U);
    EXPECT_NEAR(plays()[1].from, 1200, 1);
    runFor(10000);
    ASSERT_EQ(plays().size(), 3U);
    EXPECT_DOUBLE_EQ(plays()[2].from, 0);
    EXPECT_FALSE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("long")));
}

TEST_F(SoundManagerTest, PassesLeftSurviveAPauseAndACountChange) {
    struct Case {
        const char* name;
        std::int32_t loops;
        bool pause;
        std::int32_t changeTo;
        /// Where each pass of LOOP (1 s) started, in the order played.
        std::vector<double> froms;
    };
    // Everything happens 1500 ms in, half way through the second pass.
    for (const Case& c :
         {Case{"paused", 3, true, 0, {0, 0, 500, 0}}, Case{"lowered", 5, false, 1, {0, 0}},
          Case{"lowered while paused", 5, true, 2, {0, 0, 500, 0}}, Case{"raised", 2, false, 3, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        const std::size_t before = plays().size();
        mixer().playFromLibrary("LOOP", c.loops, 1, "fx", "loop");
        runFor(1500);
        if (c.pause) {
            mixer().togglePause("loop");
            runFor(2000);
        }
        // The number counts the pass now playing. Raised to 3 in the second pass, LOOP ends that
        // pass and plays two more, four in all; lowered to 1, it stops after the current one. A 0
        // is ignored, so the paused case still gets its third pass.
        mixer().changeNbLoopLeft("loop", c.changeTo);
        if (c.pause) {
            mixer().togglePause("loop");
        }
        runFor(8000);
        std::vector<double> froms;
        for (std::size_t at = before; at < plays().size(); ++at) {
            froms.push_back(std::round(plays()[at].from));
        }
        EXPECT_EQ(froms, c.froms);
        EXPECT_FALSE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("loop")));
    }
}

TEST_F(SoundManagerTest, GroupWideToggleAndStopReachSoundsThatShareAnId) {
    mixer().playFromLibrary("LONG", 0, 1, "a", "same");
    mixer().playFromLibrary("LONG", 0, 1, "a", "same");
    mixer().playFromLibrary("LONG", 0, 1, "b", "other");
    mixer().setVolume(0.25, std::string("b"));
    mixer().togglePause();
    EXPECT_TRUE(platform.audio().playing().empty());

    // One started while the others were paused is paused by the next toggle, as they resume.
    mixer().playFromLibrary("SHORT", 0, 1, "b", "late");
    mixer().togglePause();
    EXPECT_EQ(platform.audio().playing().size(), 3U);
    for (const auto& sound :
         mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("same"))->soundGroupObject->soundList) {
        EXPECT_FALSE(sound->isPaused);
    }

    // Without an id, stop() removes the sounds but keeps their groups, so b still reports 0.25 and
    // not -1.
    mixer().stop();
    EXPECT_TRUE(platform.audio().playing().empty());
    EXPECT_FALSE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("same")));
    EXPECT_DOUBLE_EQ(mixer().getGroupVolume("a"), 1);
    EXPECT_DOUBLE_EQ(mixer().getGroupVolume("b"), 0.25);
}

TEST_F(SoundManagerTest, ByIdTheFirstSoundIsTheOneReached) {
    mixer().playFromLibrary("LONG", 0, 1, "a", "same");
    mixer().playFromLibrary("LONG", 0, 1, "a", "same");
    mixer().togglePause("same");
    mixer().togglePause("same");
    EXPECT_EQ(platform.audio().playing().size(), 2U);
    mixer().stop("same");
    ASSERT_EQ(platform.audio().playing().size(), 1U);
    // The two toggles gave the first sound a new play at index 2, which stop() then ended. What is
    // left is the second sound, still in its first play at index 1.
    EXPECT_EQ(platform.audio().playing()[0], &plays()[1]);
}

TEST_F(SoundManagerTest, GroupVolumeReachesPlayingSoundsAndTheirNextPasses) {
    mixer().playFromLibrary("LOOP", 2, 0.8, "sound_group_id", "fx");
    mixer().setVolume(0.5, std::string("sound_group_id"));
    ASSERT_EQ(plays()[0].volumeChanges.size(), 1U);
    // The group volume multiplies the sound's own: 0.8 * 0.5 = 0.4, for the pass now playing and
    // for the next one.
    EXPECT_DOUBLE_EQ(plays()[0].volumeChanges[0].volume, 0.4);
    runFor(1500);
    ASSERT_EQ(plays().size(), 2U);
    EXPECT_DOUBLE_EQ(plays()[1].volume, 0.4);

    mixer().setVolume(0.3, std::string("nowhere"));
    EXPECT_EQ(mixer().getGroupVolume("nowhere"), -1);
}

// The 0 leaves the sound in place, and the 4 then counts the pass now playing too, so SHORT plays
// four times in 1200 ms.
TEST_F(SoundManagerTest, LoopsLeftCanBeRaisedButNotZeroed) {
    mixer().playFromLibrary("SHORT", 1, 1, "fx", "s");
    mixer().changeNbLoopLeft("s", 0);
    mixer().changeNbLoopLeft("s", 4);
    runFor(3000);
    EXPECT_EQ(plays().size(), 4U);
}

TEST_F(SoundManagerTest, MissingSoundLogsAndFilesNothing) {
    EXPECT_EQ(mixer().playFromLibrary("NOWHERE"), std::nullopt);
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(mixer().getGroupVolume(CSoundManager::GROUP_DEFAULT), -1);
}

// The sound gets no channel and does not end by itself, so it is still filed after 2000 ms
// although SHORT lasts 300 ms. Toggling and setting the volume have to cope with the absent
// channel, and it takes stop() to remove the sound.
TEST_F(SoundManagerTest, UndecodableSoundIsFiledWithoutChannelAndStopsCleanly) {
    platform.audio().setUndecodable(platform.files().locateAsset("sound/SHORT.ogg"));
    mixer().playFromLibrary("SHORT", 1, 1, "fx", "s");
    mixer().togglePause();
    mixer().togglePause();
    runFor(2000);
    ASSERT_TRUE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("s")));
    mixer().setVolume(0.5);
    mixer().stop("s");
    EXPECT_FALSE(mixer().getSoundFromList(CSoundManager::SEARCH_BY_ID, std::string("s")));
}

TEST_F(SoundManagerTest, SecondMixerThrowsAndNewIdsAreMade) {
    CSoundManager& first = mixer();
    EXPECT_THROW(CSoundManager(), std::logic_error);
    EXPECT_EQ(&CSoundManager::getInstance(), &first);
    const auto id = first.playFromLibrary("SHORT");
    ASSERT_TRUE(id);
    EXPECT_FALSE(id->empty());
    EXPECT_NE(*id, first.playFromLibrary("SHORT"));
}

// Asking for other music does not cut off the one that plays. It fades first, musicId() is empty
// in between, and LONG starts only once the volume is back at 1.
TEST_F(SoundManagerTest, MusicChangeFadesOutThenBackInBeforeTheNewMusic) {
    EXPECT_EQ(CAudioManager::volMusic(), -1);
    Factory::registerPackage(MainPackage());
    Factory::getSingleton<PlimSettings>("Settings")->SOUND_MUTE = 1;
    CAudioManager::applySettings();
    EXPECT_DOUBLE_EQ(mixer().getGroupVolume(CAudioManager::SOUND_GROUP_ID), 0);
    EXPECT_DOUBLE_EQ(CAudioManager::volMusic(), 1);

    CAudioManager::playMusic("LOOP");
    EXPECT_EQ(plays().size(), 1U);
    const std::string first = CAudioManager::musicId();
    runFor(100);
    CAudioManager::playMusic("LONG");
    runFor(1050);
    // Searched from the back: 1150 ms after its start, LOOP (1 s) would be in its second pass, and
    // it is that last pass that the fade must have stopped.
    const auto oldPass = std::find_if(plays().rbegin(), plays().rend(), [](const auto& p) { return p.name == "LOOP"; });
    EXPECT_NE(oldPass->stopped, std::nullopt) << "the old music stops after its fade, in its second pass";
    EXPECT_TRUE(CAudioManager::musicId().empty());
    EXPECT_LT(CAudioManager::volMusic(), 0.2);
    runFor(1000);
    ASSERT_EQ(plays().back().name, "LONG");
    EXPECT_DOUBLE_EQ(plays().back().volume, 1);
    EXPECT_NE(CAudioManager::musicId(), first);

    // Muted effects still file and end.
    CAudioManager::playSFX("SHORT", 1, "current_domain", 0.8);
    EXPECT_DOUBLE_EQ(plays().back().volume, 0);
}

} // namespace
} // namespace plime
