/*
 * Checks the timing and the records of the headless audio against real Ogg files and missing ones.
 * A test starts sounds, moves the virtual clock by hand or through deliver(), and compares the
 * names in ended and the play records with times worked out beforehand. An end is reported only
 * when its completion is run, so advancing the clock alone reports nothing. Files written to the
 * scratch folder give measured lengths; paths with no file fall back on the default length.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "desktop/ScratchFolder.hpp"
#include "support/HeadlessPlatform.hpp"

namespace headless {
namespace {

using platform::Completion;
using platform::InputEvent;

constexpr int RATE = 44100;

// A sine of this length, in Ogg Vorbis, as the build makes them.
std::string writeOgg(const std::string& path, double seconds) {
    SF_INFO info{.frames = 0, .samplerate = RATE, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // sf_close runs as the function returns, so the file is complete before the caller measures
    // it.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) {
        // With no file open, a null handle asks for the error of the failed sf_open.
        throw std::runtime_error(sf_strerror(nullptr));
    }
    // 0.5 seconds make 22050 samples, which are measured back as 500 ms.
    std::vector<float> samples(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / RATE));
    }
    sf_writef_float(file.get(), samples.data(), static_cast<sf_count_t>(samples.size()));
    return path;
}

struct HeadlessAudioTest : testing::Test {
    desktop::ScratchFolder folder;
    HeadlessPlatform platform;
    HeadlessAudio& audio = platform.audio();
    HeadlessClock& clock = platform.clock();
    std::vector<std::string> ended;

    // The null bytes make the file decide the length; the end adds the name to ended.
    std::unique_ptr<platform::AudioChannel> play(const std::string& name, const std::string& file,
                                                 platform::Milliseconds from = 0) {
        return audio.play({name, file, nullptr}, from, 0.8, [this, name] { ended.push_back(name); });
    }
    // Waits for the next completions and runs them, as the main loop does.
    void deliver() {
        // Without a limit, wait() moves the clock to the next due time and returns what is due
        // then. std::get throws if anything but a completion comes out.
        for (InputEvent& event : platform.input().wait(std::nullopt)) {
            std::get<Completion>(event)();
        }
    }
};

TEST_F(HeadlessAudioTest, ASoundEndsAtItsStartPlusItsLengthMinusFrom) {
    const std::string ogg = writeOgg(folder / "pop one.ogg", 0.5);
    clock.advance(200);
    const auto channel = play("pop", ogg, 100);
    ASSERT_TRUE(channel);
    // The time is now 350, 150 ms after the start, so the position is 100 + 150.
    clock.advance(150);
    EXPECT_NEAR(channel->position(), 250, 1e-6);

    deliver();
    EXPECT_NEAR(clock.now(), 600, 1e-6) << "200 + 500 - 100";
    EXPECT_THAT(ended, testing::ElementsAre("pop"));
    EXPECT_NEAR(channel->position(), 500, 1e-6) << "stays at the end";
    ASSERT_EQ(audio.plays().size(), 1);
    const SoundPlay& record = audio.plays().front();
    EXPECT_EQ(std::tuple(record.name, record.file, record.from, record.volume, record.start),
              std::tuple("pop", ogg, 100.0, 0.8, 200.0));
    EXPECT_TRUE(record.ended);
}

TEST_F(HeadlessAudioTest, ASoundWithoutItsFileLastsTheDefaultLengthAndEndsInOrder) {
    audio.setDefaultLength(300);
    const auto tune = play("tune", folder / "none.ogg");
    const auto short_ = play("short", writeOgg(folder / "short.ogg", 0.1));
    clock.advance(100);
    // Starts at 100 with 100 of its 300 ms skipped, so it ends at 300 together with tune.
    const auto later = play("later", folder / "none.ogg", 100);

    // The short sound is already due at 100, so this wait does not move the clock.
    deliver();
    EXPECT_THAT(ended, testing::ElementsAre("short"));
    deliver();
    EXPECT_THAT(ended, testing::ElementsAre("short", "tune", "later")) << "both at 300, in the order they started";
    EXPECT_EQ(clock.now(), 300);
}

TEST_F(HeadlessAudioTest, AStoppedSoundNeverEndsAndItsChangesAreRecorded) {
    auto channel = play("loop", folder / "none.ogg");
    clock.advance(400);
    channel->setVolume(0.25);
    EXPECT_THAT(audio.playing(), testing::SizeIs(1));
    // Moves the clock to 1000, the end of the default length, and takes the completion without
    // running it yet.
    std::vector<InputEvent> due = platform.input().wait(std::nullopt);
    channel.reset(); // its end already left the agenda: it must stay silent
    for (InputEvent& event : due) {
        std::get<Completion>(event)();
    }

    EXPECT_THAT(ended, testing::IsEmpty());
    const SoundPlay& record = audio.plays().front();
    ASSERT_EQ(record.volumeChanges.size(), 1);
    EXPECT_EQ(record.volumeChanges[0].at, 400);
    EXPECT_EQ(record.volumeChanges[0].volume, 0.25);
    // The time of the reset, not that of the last volume change.
    EXPECT_EQ(record.stopped, 1000);
    EXPECT_THAT(audio.playing(), testing::IsEmpty());
}

TEST_F(HeadlessAudioTest, ALoopLeavesOneRecordAPassBackToBackAndEndsOnceAfterTheLast) {
    const std::string ogg = writeOgg(folder / "loop.ogg", 0.5);
    const auto channel = audio.play(
        {"loop", ogg, nullptr}, 100, 0.8, [this] { ended.push_back("loop"); }, 3);
    ASSERT_TRUE(channel);
    clock.advance(300);
    // Falls in the first pass, whose record keeps 0.8 as its starting volume; the two later
    // records start at 0.3.
    channel->setVolume(0.3);
    deliver();
    EXPECT_EQ(clock.now(), 400) << "the first pass, from 100";
    EXPECT_EQ(channel->passesPlayed(), 1);
    // The time is 550, and the second pass began at 400.
    clock.advance(150);
    EXPECT_NEAR(channel->position(), 150, 1e-6) << "within the second pass";
    while (ended.empty()) {
        deliver();
    }
    // The first pass lasts 400 ms, the next two 500 each: 400 + 500 + 500.
    EXPECT_EQ(clock.now(), 1400);
    EXPECT_EQ(channel->passesPlayed(), 3);
    EXPECT_NEAR(channel->position(), 500, 1e-6);

    ASSERT_EQ(audio.plays().size(), 3);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        const SoundPlay& record = audio.plays()[static_cast<std::size_t>(pass)];
        EXPECT_EQ(std::tuple(record.pass, record.from, record.start, record.ended),
                  std::tuple(pass, pass == 0 ? 100.0 : 0.0, pass == 0 ? 0.0 : 400.0 + 500 * (pass - 1), true));
        EXPECT_EQ(record.volume, pass == 0 ? 0.8 : 0.3) << "a pass keeps the volume that the last one ended at";
    }
    EXPECT_THAT(ended, testing::ElementsAre("loop"));
    EXPECT_THAT(audio.playing(), testing::IsEmpty());
}

TEST_F(HeadlessAudioTest, ACountChangedWhilePlayingEndsTheLoopAtASeam) {
    struct Case {
        const char* name;
        int passes;
        int changeTo;
        // The passes that must have ended when the loop does, or -1 when it must not end.
        int played;
    };
    // Each changes the count 1200 ms in, in the third pass of 500 ms.
    for (const Case& c : {Case{"raised", 3, 5, 5}, Case{"endless, lowered", 0, 4, 4},
                          Case{"lowered below what has played", 0, 1, 3}, Case{"made endless", 3, 0, -1}}) {
        SCOPED_TRACE(c.name);
        ended.clear();
        audio.setDefaultLength(500);
        // The clock runs on from case to case, so times are counted from here.
        const platform::Milliseconds start = clock.now();
        const auto channel = audio.play(
            {c.name, folder / "none.ogg", nullptr}, 0, 1, [this, name = std::string(c.name)] { ended.push_back(name); },
            c.passes);
        // Does nothing when run, but gives wait() a reason to stop at 1200; otherwise it would go
        // from the seam at 1000 straight to 1500.
        platform.input().at(start + 1200, Completion([] {}));
        while (clock.now() < start + 1200) {
            deliver();
        }
        // Two passes have ended by now, so lowering the count to 1 still lets the third finish, at
        // 1500.
        channel->setPasses(c.changeTo);
        // The time limit is what ends this loop for the case made endless.
        while (ended.empty() && clock.now() < start + 10000) {
            deliver();
        }
        if (c.played < 0) {
            EXPECT_THAT(ended, testing::IsEmpty());
            continue;
        }
        EXPECT_EQ(channel->passesPlayed(), c.played);
        EXPECT_EQ(clock.now(), start + 500 * c.played);
    }
}

TEST_F(HeadlessAudioTest, WhatCannotBeDecodedIsRefused) {
    const std::string ogg = writeOgg(folder / "good.ogg", 0.2);
    // The file itself is good, so only the flag can cause the refusal.
    audio.setUndecodable(ogg);
    const std::string bytes = folder.write("fake.ogg", "not a sound");
    EXPECT_FALSE(play("flagged", ogg));
    EXPECT_FALSE(play("broken", bytes)) << "an existing file that libsndfile cannot read";
    // The bytes count, not the empty path.
    EXPECT_FALSE(audio.play({"junk", "", std::make_shared<const std::string>("junk")}, 0, 1, {}));

    std::ifstream stream(writeOgg(folder / "sent.ogg", 0.25), std::ios::binary);
    const auto downloaded =
        std::make_shared<const std::string>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    // The channel is destroyed at once, but its record stays and the length can be read from it.
    EXPECT_TRUE(audio.play({"download", "", downloaded}, 0, 1, {}));
    EXPECT_NEAR(audio.plays().back().length, 250, 1e-6) << "measured from its bytes";
    // The first record is that of the flagged sound: a refused play is recorded too.
    EXPECT_FALSE(audio.plays().front().decoded);
}

} // namespace
} // namespace headless
