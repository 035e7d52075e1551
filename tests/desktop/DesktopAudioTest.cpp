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
constexpr double STEP = 20;

/// A sine tone as an Ogg Vorbis file.
std::string writeTone(const std::string& path, double seconds, int channels) {
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    const auto frames = static_cast<std::size_t>(seconds * RATE);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i / channels) * 0.06));
    }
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
            source = {c.name, "", std::make_shared<const std::string>(contentOf(file))};
        }
        const auto channel = audio.play(source, c.from, 0.5, countEnd());
        ASSERT_TRUE(channel);
        EXPECT_NEAR(channel->position(), c.from, 1);

        audio.step(200);
        EXPECT_NEAR(channel->position(), c.from + 200, 5);
        const double length = c.seconds * 1000 - c.from;
        const double took = 200 + stepUntilEnd(length + 1000);
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(took, length, 2 * STEP);
        EXPECT_NEAR(channel->position(), c.seconds * 1000, 5);

        audio.step(200);
        runCompletions();
        EXPECT_EQ(ends, 1) << "an end is reported once";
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
    runCompletions();
    EXPECT_EQ(ends, 0);
}

TEST_F(DesktopAudioTest, ASoundThatCannotBeDecodedGivesNoChannelAndSaysWhy) {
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
        ASSERT_EQ(traced.size(), 1u);
        EXPECT_THAT(traced[0], HasSubstr(source.name));
    }
}

} // namespace
} // namespace desktop
