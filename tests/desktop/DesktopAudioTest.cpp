/*
 * Plays generated tones through DesktopAudio on a stepped loop-back output, so sound time moves
 * only when a test calls audio.step() and no sound card is needed. The end of a sound goes into
 * the fixture's completion queue and takes effect only when runCompletions() empties it, which
 * raises ends. The tests therefore alternate the two calls, add up the time stepped, and compare
 * it with the channel's position, its count of passes and the samples mixed.
 */
#include "desktop/audio/DesktopAudio.hpp"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "ScratchFolder.hpp"

namespace desktop {
namespace {

using testing::HasSubstr;

constexpr int RATE = 44100;
// Milliseconds per step, and so also the finest grain at which stepUntilEnd() can time an end.
constexpr double STEP = 20;

/// A sine tone as an Ogg Vorbis file.
std::string writeTone(const std::string& path, double seconds, int channels) {
    // When writing, libsndfile takes the rate, channels and format from this structure, so they
    // must be filled in before sf_open().
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // No handle exists after a failed open; passing null asks for the error of the last open.
        throw std::runtime_error(sf_strerror(nullptr));
    }
    const auto frames = static_cast<std::size_t>(seconds * RATE);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The samples are interleaved and i / channels is a whole-number division, so all channels
        // of a frame get the same value. A step of 0.06 radians a frame at 44100 frames a second
        // is a tone of about 421 Hz.
        samples[i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i / channels) * 0.06));
    }
    // This call counts frames, not samples: a stereo buffer holds twice as many floats as the
    // number passed.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return path;
}

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct DesktopAudioTest : testing::Test {
    ScratchFolder root;
    CompletionQueue completions;
    std::vector<std::string> traced;
    // Declared after completions and traced, which it uses, so that it is destroyed before them.
    DesktopAudio audio{completions, [this](std::string_view line) { traced.emplace_back(line); },
                       DesktopAudio::Output::SteppedLoopback};
    int ends = 0;

    platform::Completion countEnd() {
        return [this] { ++ends; };
    }
    void runCompletions() {
        for (const platform::Completion& completion : completions.take()) {
            completion();
        }
    }
    /// Steps until an end is reported, or for `limit` at most; how long that took.
    double stepUntilEnd(double limit) {
        // Returns 0 at once if ends is not zero, so a test that plays several sounds resets the
        // counter before each. The result is a multiple of STEP and can be up to one step later
        // than the true end.
        double elapsed = 0;
        for (; ends == 0 && elapsed < limit; elapsed += STEP) {
            audio.step(STEP);
            runCompletions();
        }
        return elapsed;
    }
};

TEST_F(DesktopAudioTest, PositionAdvancesAndTheEndArrivesOnTime) {
    struct Case {
        const char* name;
        double seconds;
        int channels;
        double from;
        bool asBytes;
    };
    for (const Case& c : {Case{"short, whole", 0.4, 1, 0, false}, Case{"long, streamed", 3.0, 2, 0, false},
                          Case{"long, from the middle", 3.0, 1, 2000, false}, Case{"bytes", 0.5, 2, 100, true}}) {
        SCOPED_TRACE(c.name);
        ends = 0;
        const std::string file = writeTone(root / (std::string(c.name) + ".ogg"), c.seconds, c.channels);
        platform::SoundSource source{c.name, file, nullptr};
        if (c.asBytes) {
            // The file name is left empty, so the sound can come only from the bytes in memory.
            source = {c.name, "", std::make_shared<const std::string>(contentOf(file))};
        }
        const auto channel = audio.play(source, c.from, 0.5, countEnd());
        ASSERT_TRUE(channel);
        EXPECT_NEAR(channel->position(), c.from, 1);

        audio.step(200);
        EXPECT_NEAR(channel->position(), c.from + 200, 5);
        // What is left to play after the starting point: 3000 - 2000 = 1000 ms for the case from
        // the middle.
        const double length = c.seconds * 1000 - c.from;
        // The 200 ms stepped above are part of the playing time and are added back.
        const double took = 200 + stepUntilEnd(length + 1000);
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(took, length, 2 * STEP);
        // After its end the channel stays at the full length and does not go back to zero.
        EXPECT_NEAR(channel->position(), c.seconds * 1000, 5);

        audio.step(200);
        runCompletions();
        EXPECT_EQ(ends, 1) << "an end is reported once";
    }
}

/// The longest run of silent frames between the first sound and the last, in ms.
double longestHole(const std::vector<std::int16_t>& stereo, int rate) {
    // Far below the tone anywhere but at the odd sample next to a zero crossing.
    constexpr int SILENT = 16;
    // A frame is silent only if both its left and right samples are.
    const auto silent = [&](std::size_t frame) {
        return std::abs(stereo[2 * frame]) <= SILENT && std::abs(stereo[2 * frame + 1]) <= SILENT;
    };
    const std::size_t frames = stereo.size() / 2;
    std::size_t first = 0;
    // Silence before the first sound and after the last is no hole, so both ends are trimmed
    // first. If every frame is silent, first reaches frames, nothing is left to scan and the
    // result is 0.
    while (first < frames && silent(first)) {
        ++first;
    }
    std::size_t last = frames;
    while (last > first && silent(last - 1)) {
        --last;
    }
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t frame = first; frame < last; ++frame) {
        run = silent(frame) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // Turns frames into milliseconds: 48 silent frames at a rate of 48000 make 1 ms.
    return 1000.0 * static_cast<double>(longest) / rate;
}

/// Steps as the worker would when the machine is busy: mostly its period, now and then a stall as long as a slow frame.
constexpr double IRREGULAR_STEPS[] = {4, 4, 25, 4, 7, 4, 4, 18, 4, 25, 25, 4, 11};

TEST_F(DesktopAudioTest, ALoopThatThePlatformRepeatsHasNoHoleAtItsSeams) {
    constexpr int PASSES = 3;
    struct Case {
        const char* name;
        double seconds;
        double from;
    };
    // Lengths that are no whole number of steps, so that each seam falls inside a mixed block as it would live.
    for (const Case& c : {Case{"short, decoded whole", 0.4567, 0}, Case{"short, from its middle", 0.4567, 200},
                          Case{"long, streamed", 2.3456, 0}, Case{"long, from its middle", 2.3456, 1500}}) {
        SCOPED_TRACE(c.name);
        ends = 0;
        const std::string file = writeTone(root / (std::string(c.name) + ".ogg"), c.seconds, 2);
        const auto channel = audio.play({c.name, file, nullptr}, c.from, 1, countEnd(), PASSES);
        ASSERT_TRUE(channel);
        const double length = c.seconds * 1000;
        // Only the first pass is shortened by the starting point: 3 * 456.7 - 200 = 1170.1 ms for
        // the short sound started at 200.
        const double expectedEnd = PASSES * length - c.from;
        std::vector<std::int16_t> mixed;
        double elapsed = 0;
        double endedAt = 0;
        bool checkedSecondPass = false;
        // Goes on 300 ms past the expected end, so that a second report or a pass too many would
        // be seen.
        for (std::size_t step = 0; elapsed < expectedEnd + 300; ++step) {
            const double ms = IRREGULAR_STEPS[step % std::size(IRREGULAR_STEPS)];
            audio.step(ms);
            const auto& block = audio.device().lastRendered();
            // What was mixed, not what was asked: a step mixes whole frames only.
            elapsed += static_cast<double>(block.size() / 2) * 1000 / audio.device().rate();
            mixed.insert(mixed.end(), block.begin(), block.end());
            runCompletions();
            // Keeps the time of the first report only. It is noticed after the step in which the
            // end fell, and the longest step is 25 ms, hence the tolerance below.
            if (ends == 1 && endedAt == 0) {
                endedAt = elapsed;
            }
            // Time since the first seam. The check runs once, at the first step more than 100 ms
            // beyond it, when one pass is complete and the position must have started again from
            // zero.
            const double intoSecond = elapsed - (length - c.from);
            if (!checkedSecondPass && intoSecond > 100) {
                checkedSecondPass = true;
                EXPECT_EQ(channel->passesPlayed(), 1);
                EXPECT_NEAR(channel->position(), intoSecond, 2) << "within the current pass";
            }
        }
        EXPECT_EQ(ends, 1) << "once, after the last pass";
        EXPECT_EQ(channel->passesPlayed(), PASSES);
        EXPECT_NEAR(endedAt, expectedEnd, 25) << "reported within a step";
        EXPECT_NEAR(channel->position(), length, 1) << "the end of the last pass";
        const double hole = longestHole(mixed, audio.device().rate());
        // Records the measured hole in the test report even when the test passes; length and
        // starting point are in the key so that the four cases do not overwrite each other.
        RecordProperty(std::string("hole_ms_") + (c.seconds < 1 ? "short" : "long") + (c.from > 0 ? "_from" : ""),
                       std::to_string(hole));
        EXPECT_LT(hole, 1) << "the longest silence at a seam, in ms";
        const double sounding = static_cast<double>(mixed.size() / 2) * 1000 / audio.device().rate() - hole;
        EXPECT_GT(sounding, expectedEnd - 30) << "every pass was heard, none cut short";
    }
}

TEST_F(DesktopAudioTest, ACountChangedWhilePlayingEndsTheLoopAtASeam) {
    // 456.7 ms a pass, so a change 400 ms into one comes after its next pass was queued.
    constexpr double SECONDS = 0.4567;
    const double length = SECONDS * 1000;
    struct Case {
        const char* name;
        int passes;
        double changeAt;
        int changeTo;
        int played;
    };
    // A count of 0 loops without end. Passes end at 456.7, 913.4 and 1370.1 ms. A change to 2 at
    // 600 falls in the second pass, which becomes the last; a change to 1 at 400 must also discard
    // the pass already queued; a change to 1 at 1000 comes in the third pass, which is played out,
    // so three are counted.
    for (const Case& c : {Case{"raised", 1, 100, 3, 3}, Case{"endless, lowered mid-pass", 0, 600, 2, 2},
                          Case{"endless, lowered once the next is queued", 0, 400, 1, 1},
                          Case{"lowered below what has played", 0, 1000, 1, 3}}) {
        SCOPED_TRACE(c.name);
        ends = 0;
        const std::string file = writeTone(root / "counted.ogg", SECONDS, 1);
        const auto channel = audio.play({c.name, file, nullptr}, 0, 1, countEnd(), c.passes);
        ASSERT_TRUE(channel);
        double elapsed = 0;
        double endedAt = 0;
        for (std::size_t step = 0; elapsed < 3000; ++step) {
            const double ms = IRREGULAR_STEPS[step % std::size(IRREGULAR_STEPS)];
            // True for exactly one step, the one that crosses changeAt. For 100 the steps add up
            // to 99 and then 124, so the count changes at 99.
            if (elapsed <= c.changeAt && elapsed + ms > c.changeAt) {
                channel->setPasses(c.changeTo);
            }
            audio.step(ms);
            elapsed += ms;
            runCompletions();
            if (ends == 1 && endedAt == 0) {
                endedAt = elapsed;
            }
        }
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(channel->passesPlayed(), c.played);
        EXPECT_NEAR(endedAt, c.played * length, 25) << "at the end of a pass";
    }
}

TEST_F(DesktopAudioTest, DestroyingTheChannelCancelsItsEnd) {
    const std::string file = writeTone(root / "tone.ogg", 0.2, 1);
    auto playing = audio.play({"tone", file, nullptr}, 0, 1, countEnd());
    auto ended = audio.play({"tone", file, nullptr}, 0, 1, countEnd());
    ASSERT_TRUE(playing && ended);
    audio.step(100);
    playing.reset();
    // The second one's end is already in the queue when its channel goes.
    audio.step(200);
    ended.reset();
    audio.step(200);
    // Left until now on purpose: running the queue earlier would count the second end before its
    // channel was destroyed.
    runCompletions();
    EXPECT_EQ(ends, 0);
}

TEST_F(DesktopAudioTest, ASoundThatCannotBeDecodedGivesNoChannelAndSaysWhy) {
    // A valid file, so that its first 40 bytes begin like a real sound and then break off.
    const std::string good = contentOf(writeTone(root / "good.ogg", 0.5, 1));
    const std::vector<platform::SoundSource> sources = {
        {"missing", root / "missing.ogg", nullptr},
        {"text file", root.write("text.ogg", "not a sound at all"), nullptr},
        {"cut short", "", std::make_shared<const std::string>(good.substr(0, 40))},
        {"empty bytes", "", std::make_shared<const std::string>()},
    };
    for (const platform::SoundSource& source : sources) {
        SCOPED_TRACE(source.name);
        traced.clear();
        EXPECT_EQ(audio.play(source, 0, 1, countEnd()), nullptr);
        // Must stop the test on failure, because the next line reads traced[0].
        ASSERT_EQ(traced.size(), 1u);
        EXPECT_THAT(traced[0], HasSubstr(source.name));
    }
}

} // namespace
} // namespace desktop
