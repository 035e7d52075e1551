/*
 * Plays fixture sounds through the client's static audio calls and reads the results back from the
 * headless platform: which plays were started, their volume changes and what still sounds. The
 * fixture also listens on the stage for the posted ends and gathers their ids in a list. Time
 * moves only through runFor(), so a test has to run long enough for a sound to end before it looks
 * at that list.
 */
#include <gtest/gtest.h>

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/sound/CSoundManagerClient.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/SoundFixture.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/events/CEventManager.hpp"

namespace client {
namespace {

struct AudioManagerClientTest : plime::SoundFixture {
    void SetUp() override {
        plime::SoundFixture::SetUp();
        CSoundManagerClient::getInstance();
        plime::CEventManager::getInstance().addEventListener(
            EventClient::SOUND_COMPLETED, *runtime.stageShared(), [this](runtime::Event& event) {
                // The reference cast throws std::bad_cast for another event type, and any_cast
                // throws unless the payload is exactly a std::string.
                completed.push_back(std::any_cast<std::string>(dynamic_cast<CEventWithParam&>(event).data()));
            });
    }
    std::shared_ptr<plime::PlimSettings> settings() {
        plime::Factory::registerPackage(plime::MainPackage());
        return plime::Factory::getSingleton<plime::PlimSettings>("Settings");
    }
    std::vector<std::string> completed;
};

TEST_F(AudioManagerClientTest, IdIsTheFileBaseName) {
    struct Case {
        const char* path;
        const char* id;
    };
    // The id drops the folders and the extension; a path without an extension keeps its whole last
    // part, as ESTOMAC_DANSE does.
    for (const Case& c :
         {Case{"sound/MENU_AGENDA.mp3", "MENU_AGENDA"}, Case{"MJ/sound/CINE_jour_nuit.mp3", "CINE_jour_nuit"},
          Case{"MJ/runner/sound/COEUR_RUN_01.mp3", "COEUR_RUN_01"}, Case{"sound/ESTOMAC_DANSE", "ESTOMAC_DANSE"}}) {
        EXPECT_EQ(CAudioManagerClient::soundId(c.path), c.id);
    }
}

TEST_F(AudioManagerClientTest, MixerIsOneAndASecondThrows) {
    EXPECT_EQ(&plime::CSoundManager::getInstance(), &CSoundManagerClient::getInstance());
    EXPECT_THROW(CSoundManagerClient(), std::logic_error);
}

TEST_F(AudioManagerClientTest, CountedSoundsPostTheirEndAndEndlessOnesDoNot) {
    EXPECT_EQ(CAudioManagerClient::playSFX("sound/SHORT.mp3", 3), "SHORT");
    CAudioManagerClient::playSFX("sound/LOOP.mp3", 0);
    EXPECT_EQ(CAudioManagerClient::playSFX("sound/NOWHERE.mp3"), std::nullopt);
    // SHORT's three rounds must fit in this time. The end is posted once for the whole count, so
    // three plays leave one entry.
    runFor(5000);
    EXPECT_EQ(completed, (std::vector<std::string>{"SHORT"}));
    EXPECT_EQ(std::count_if(plays().begin(), plays().end(), [](const auto& p) { return p.name == "SHORT"; }), 3);
    CAudioManagerClient::stopAll();
    EXPECT_TRUE(platform.audio().playing().empty());
}

TEST_F(AudioManagerClientTest, StopByIdTakesTheFirstAndPauseTogglesEverySound) {
    CAudioManagerClient::playSFX("sound/LONG.mp3", 0);
    CAudioManagerClient::playSFX("sound/LONG.mp3", 0);
    CAudioManagerClient::playSFX("sound/LOOP.mp3", 0);
    CAudioManagerClient::pause();
    EXPECT_TRUE(platform.audio().playing().empty());
    CAudioManagerClient::pause();
    EXPECT_EQ(platform.audio().playing().size(), 3U);
    CAudioManagerClient::stopFx("LONG");
    const auto playing = platform.audio().playing();
    ASSERT_EQ(playing.size(), 2U);
    EXPECT_EQ(playing[0]->name, "LONG");
    // Both sounds share the name LONG, so only the record's address tells that the first one
    // started was stopped.
    EXPECT_NE(playing[0], &plays()[0]) << "the second LONG plays on";
}

TEST_F(AudioManagerClientTest, MuteSettingsAndAbsoluteVolumes) {
    auto options = settings();
    CAudioManagerClient::playSFX("sound/LONG.mp3", 0, "current_domain", 0.5);
    options->SOUND_MUTE = 1;
    CAudioManagerClient::applySettings();
    EXPECT_DOUBLE_EQ(plays()[0].volumeChanges.back().volume, 0);
    options->SOUND_MUTE = 0;
    options->MUSIC_MUTE = 1;
    CAudioManagerClient::applySettings();
    EXPECT_DOUBLE_EQ(plays()[0].volumeChanges.back().volume, 0.5) << "music mute alone silences nothing";
    const auto changes = plays()[0].volumeChanges.size();
    // While MUSIC_MUTE is set the call is dropped: no volume change is recorded. Once it is
    // cleared, 0.2 replaces the starting 0.5 outright; a relative volume would give 0.1.
    CAudioManagerClient::setVolumeFx(0.2, "LONG");
    EXPECT_EQ(plays()[0].volumeChanges.size(), changes);
    options->MUSIC_MUTE = 0;
    CAudioManagerClient::setVolumeFx(0.2, "LONG");
    EXPECT_DOUBLE_EQ(plays()[0].volumeChanges.back().volume, 0.2);
}

TEST_F(AudioManagerClientTest, WaitListPlaysOneAfterAnother) {
    CAudioManagerClient::addSoundWaitList("sound/SHORT.mp3");
    CAudioManagerClient::addSoundWaitList("sound/LOOP.mp3");
    ASSERT_EQ(plays().size(), 1U);
    runFor(2000);
    ASSERT_EQ(plays().size(), 2U);
    EXPECT_EQ(plays()[1].name, "LOOP");
    // The second sound starts exactly where the first ends, without gap or overlap.
    EXPECT_DOUBLE_EQ(plays()[1].start, plays()[0].start + plays()[0].length);
}

} // namespace
} // namespace client
