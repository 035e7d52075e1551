#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "desktop/microphone/BreathMeter.hpp"
#include "desktop/microphone/HowlGuard.hpp"

namespace desktop {
namespace {

constexpr int RATE = 22050;
constexpr int WINDOW = RATE / 10;
constexpr double WINDOW_SECONDS = 0.1;
/// The level the calm game's rules count as breathing.
constexpr double BREATHING = 3;

/// A window of white noise at this RMS level in dB of full scale, with a seeded generator so that runs agree.
std::vector<std::int16_t> noise(double db, std::mt19937& random) {
    std::normal_distribution<double> gauss(0, 32768 * std::pow(10, db / 20));
    std::vector<std::int16_t> samples(WINDOW);
    for (auto& sample : samples) {
        sample = static_cast<std::int16_t>(std::clamp(gauss(random), -32768.0, 32767.0));
    }
    return samples;
}

struct Room {
    const char* name;
    double roomDb;
    /// How much the room swells from window to window.
    double swellDb;
    double breathDb;
};

void PrintTo(const Room& room, std::ostream* out) {
    *out << room.name;
}

struct BreathMeterTest : ::testing::TestWithParam<Room> {};

// However loud the room, its noise and its swell stay under the threshold, and a breath on the microphone passes
// it for as long as it lasts.
TEST_P(BreathMeterTest, TheRoomStaysUnderTheThresholdAndABreathPassesIt) {
    const Room& room = GetParam();
    std::mt19937 random(7);
    BreathMeter meter;
    double loudestRoom = 0;
    for (int window = 0; window < 100; ++window) {
        const double swell = room.swellDb * std::sin(window * 0.7);
        const double level = meter.level(noise(room.roomDb + swell, random), WINDOW_SECONDS);
        if (window >= 5) {
            loudestRoom = std::max(loudestRoom, level);
        }
    }
    EXPECT_LT(loudestRoom, BREATHING);
    // A breath of two and a half seconds.
    for (int window = 0; window < 25; ++window) {
        EXPECT_GT(meter.level(noise(room.breathDb, random), WINDOW_SECONDS), 10 * BREATHING) << "window " << window;
    }
    double after = 100;
    for (int window = 0; window < 5; ++window) {
        after = meter.level(noise(room.roomDb, random), WINDOW_SECONDS);
    }
    EXPECT_LT(after, BREATHING) << "the room after the breath";
}

INSTANTIATE_TEST_SUITE_P(Rooms, BreathMeterTest,
                         ::testing::Values(Room{"quiet_bedroom", -62, 1, -30}, Room{"classroom", -45, 2, -22},
                                           Room{"bus", -35, 2.5, -15}));

// A noise that comes and stays, a fan turned on, is absorbed within about ten seconds.
TEST(BreathMeterFloorTest, ANoiseThatStaysIsAbsorbed) {
    std::mt19937 random(3);
    BreathMeter meter;
    for (int window = 0; window < 20; ++window) {
        meter.level(noise(-60, random), WINDOW_SECONDS);
    }
    double level = 100;
    for (int window = 0; window < 120; ++window) {
        level = meter.level(noise(-40, random), WINDOW_SECONDS);
    }
    EXPECT_LT(level, BREATHING);
    EXPECT_EQ(BreathMeter::decibels({}), BreathMeter::SILENCE_DB);
    EXPECT_EQ(BreathMeter::decibels(std::vector<std::int16_t>(100, 0)), BreathMeter::SILENCE_DB);
}

// The loop-back stays shut on the room, plays a breath quietly, and goes quiet on a sound longer than any breath
// until the microphone has been quiet a moment.
TEST(HowlGuardTest, PlaysBreathsQuietlyAndBreaksASustainedLoop) {
    struct Step {
        double level;
        double seconds;
        double gain;
    };
    HowlGuard guard;
    for (const Step& step :
         {Step{1, 1, 0}, Step{40, 1, HowlGuard::GAIN}, Step{40, 2.5, HowlGuard::GAIN}, Step{40, 1, 0}, Step{60, 3, 0},
          Step{1, 0.2, 0}, Step{40, 0.1, 0}, Step{1, 0.6, 0}, Step{40, 0.1, HowlGuard::GAIN}}) {
        EXPECT_EQ(guard.gain(step.level, step.seconds), step.gain) << step.level << " for " << step.seconds;
    }
}

} // namespace
} // namespace desktop
