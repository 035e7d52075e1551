/*
 * Checks fifteen cinematics, three from each of five libraries, for length, movement and sound.
 * Each table row runs through two tests: one steps the clip frame by frame and compares small
 * renderings, the other measures the cue's file against the clip's length. Both load the library
 * through the runtime's loader and wait for its callback before building the clip. No game is
 * started, so a failure points at the art or the sound and not at the mission's logic.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/MovieClip.hpp"
#include "runtime/load/Loader.hpp"
#include "runtime/paint/Painter.hpp"
#include "runtime/raster/Image.hpp"
#include "support/HeadlessPlatform.hpp"
#include "support/SoundLength.hpp"
#include "support/Stepping.hpp"

// The mission's cinematics of days 5 to 9, as the view base plays them: each clip built by its linkage name from its
// day's library, 2 to 4 seconds long at 12 frames a second, holding its last frame, moving all along, and with a cue
// sound that the same library knows and that ends with its picture.
namespace client {
namespace {

constexpr int CINE_FPS = 12;
// At 12 frames a second, the limits come to 24 and 48 frames.
constexpr int MIN_FRAMES = 2 * CINE_FPS;
constexpr int MAX_FRAMES = 4 * CINE_FPS;
// A cue may ring on a little past the last frame, which the view holds while the score gauge comes.
constexpr platform::Milliseconds CUE_OVERHANG = 500;
// A cue shorter than this would leave most of even a two-second picture silent.
constexpr platform::Milliseconds SHORTEST_CUE = 1500;

// Small pictures are enough to tell a frame from the next; one unit is 1/10 pixel.
constexpr double THUMB_SCALE = 0.1;
// With the scale of 0.1, these sizes cover 1400 by 770 units of the clip.
constexpr int THUMB_WIDTH = 140;
constexpr int THUMB_HEIGHT = 77;

// A row of the table: the library's name under MJ/mission/, the clip's linkage name in it, and the
// name of the cue in that same library.
struct Cinematic {
    const char* library;
    const char* clip;
    const char* cue;
};

constexpr std::array CINEMATICS{
    Cinematic{"mission_med_love_cine", "MISSION_MED_LOVE_INTRO", "CINE_mission_med_love_intro"},
    Cinematic{"mission_med_love_cine", "MISSION_MED_LOVE_OUT_Y", "CINE_mission_med_love_out_y"},
    Cinematic{"mission_med_love_cine", "MISSION_MED_LOVE_OUT_N", "CINE_mission_med_love_out_n"},
    Cinematic{"mission_med_poum_cine", "MISSION_MED_POUM_INTRO", "CINE_mission_med_poum_intro"},
    Cinematic{"mission_med_poum_cine", "MISSION_MED_POUM_OUT_Y", "CINE_mission_med_poum_out_y"},
    Cinematic{"mission_med_poum_cine", "MISSION_MED_POUM_OUT_N", "CINE_mission_med_poum_out_n"},
    Cinematic{"mission_hard_cerv_cine", "MISSION_HARD_CERV_INTRO", "CINE_mission_hard_cerv_intro"},
    Cinematic{"mission_hard_cerv_cine", "MISSION_HARD_CERV_OUT_Y", "CINE_mission_hard_cerv_out_y"},
    Cinematic{"mission_hard_cerv_cine", "MISSION_HARD_CERV_OUT_N", "CINE_mission_hard_cerv_out_n"},
    Cinematic{"mission_hard_thym_cine", "MISSION_HARD_THYM_INTRO", "CINE_mission_hard_thym_intro"},
    Cinematic{"mission_hard_thym_cine", "MISSION_HARD_THYM_OUT_Y", "CINE_mission_hard_thym_out_y"},
    Cinematic{"mission_hard_thym_cine", "MISSION_HARD_THYM_OUT_N", "CINE_mission_hard_thym_out_n"},
    Cinematic{"mission_hard_ovpr_cine", "MISSION_HARD_OVPR_INTRO", "CINE_mission_hard_ovpr_intro"},
    Cinematic{"mission_hard_ovpr_cine", "MISSION_HARD_OVPR_OUT_Y", "CINE_mission_hard_ovpr_out_y"},
    Cinematic{"mission_hard_ovpr_cine", "MISSION_HARD_OVPR_OUT_N", "CINE_mission_hard_ovpr_out_n"},
};

class MissionCineLateDaysTest : public ::testing::TestWithParam<Cinematic>, protected headless::Stepping {
protected:
    // Turns the loader's callback into a plain return value by running the clock until the result
    // arrives. It gives null when no result came, so callers must check the library before using
    // it.
    std::shared_ptr<runtime::LoadedLibrary> load(const std::string& path) {
        std::optional<runtime::LoadResult> loaded;
        runtime.loader().load(path, runtime::LoadKind::Library, *owner,
                              [&](const runtime::LoadResult& result) { loaded = result; });
        EXPECT_TRUE(runUntil([&] { return loaded.has_value(); })) << path;
        // Reports the loader's own error when there is one, or else the path.
        EXPECT_TRUE(loaded && loaded->success) << (loaded ? loaded->error : path);
        return loaded ? loaded->library : nullptr;
    }

    runtime::Image thumbnail(runtime::DisplayObject& clip) {
        return runtime.painter().render(clip, runtime::Matrix::scaling(THUMB_SCALE, THUMB_SCALE), THUMB_WIDTH,
                                        THUMB_HEIGHT);
    }

    // Finds a file by its path relative to the shipped asset folders. The first folder that has it
    // wins, and nothing is returned if none does.
    static std::optional<std::string> assetFile(const std::string& relative) {
        for (const auto& folder : headless::HeadlessPlatform::shippedAssets()) {
            const auto path = std::filesystem::path(folder) / relative;
            if (std::filesystem::exists(path)) {
                return path.string();
            }
        }
        return std::nullopt;
    }

    // Handed to the loader as the owner of each load, and kept for as long as the test runs.
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
};

// Failure messages then name the clip; GoogleTest finds this overload through the namespace of
// Cinematic.
void PrintTo(const Cinematic& cine, std::ostream* out) {
    *out << cine.clip;
}

// Counts the positions where two pictures differ. Both must have the same size, as the loops
// follow the first one's; thumbnails always do.
int differingPixels(const runtime::Image& a, const runtime::Image& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

TEST_P(MissionCineLateDaysTest, PlaysTwoToFourSecondsMovingAllAlongAndHoldsItsLastFrame) {
    const Cinematic& cine = GetParam();
    const auto library = load(std::string("MJ/mission/") + cine.library);
    ASSERT_TRUE(library);
    const auto built = library->create(cine.clip);
    ASSERT_TRUE(built) << cine.clip;
    // A view of the object that `built` owns, so `built` must outlive it.
    auto* clip = dynamic_cast<runtime::MovieClip*>(built.get());
    ASSERT_NE(clip, nullptr) << cine.clip;
    const int total = clip->totalFrames();
    EXPECT_GE(total, MIN_FRAMES) << cine.clip;
    EXPECT_LE(total, MAX_FRAMES) << cine.clip;

    // The view waits for the last frame; a quarter of the way through at the most, something on screen has moved.
    const int stride = total / 4;
    runtime::Image previous = thumbnail(*clip);
    // The clip starts on frame 1, so the first advance brings it to frame 2. The loop runs one
    // second beyond the end, to catch a clip that starts over or plays on.
    for (int frame = 2; frame <= total + CINE_FPS; ++frame) {
        runtime::MovieClip::advanceAll();
        // Past the end the picture is meant to stand still, so comparing there would fail: with 24
        // frames, frame 30 is also a multiple of the stride.
        if (frame % stride == 0 && frame <= total) {
            const runtime::Image now = thumbnail(*clip);
            EXPECT_GT(differingPixels(previous, now), 0) << cine.clip << " stands still before frame " << frame;
            previous = now;
        }
    }
    EXPECT_EQ(clip->currentFrame(), total) << cine.clip << " plays on past its end";
    EXPECT_FALSE(clip->isPlaying()) << cine.clip;
}

TEST_P(MissionCineLateDaysTest, ItsLibraryKnowsItsCueAndTheCueEndsWithThePicture) {
    const Cinematic& cine = GetParam();
    const auto library = load(std::string("MJ/mission/") + cine.library);
    ASSERT_TRUE(library);
    const auto file = library->soundFile(cine.cue);
    ASSERT_TRUE(file) << cine.library << " has no sound " << cine.cue;
    // The library gives a relative path, which must be found on disk before its length can be
    // read.
    const auto path = assetFile(*file);
    ASSERT_TRUE(path) << *file;
    const auto length = headless::soundFileLength(*path);
    ASSERT_TRUE(length) << *path;

    const auto clip = library->create(cine.clip);
    ASSERT_TRUE(clip);
    // The cast to a reference throws if the clip is of another type, which also fails the test.
    const int total = dynamic_cast<runtime::MovieClip&>(*clip).totalFrames();
    // Multiplying first keeps the integer division accurate: 36 frames give 3000 ms, so their cue
    // may last up to 3500 ms.
    const platform::Milliseconds pictureLength = total * 1000 / CINE_FPS;
    EXPECT_GE(*length, SHORTEST_CUE) << cine.cue;
    EXPECT_LE(*length, pictureLength + CUE_OVERHANG) << cine.cue << " rings on after " << cine.clip;
}

INSTANTIATE_TEST_SUITE_P(DaysFiveToNine, MissionCineLateDaysTest, ::testing::ValuesIn(CINEMATICS),
                         [](const ::testing::TestParamInfo<Cinematic>& entry) {
                             // GoogleTest wants test names that are unique and made of letters,
                             // digits and underscores, which the clip names are.
                             return std::string(entry.param.clip);
                         });

} // namespace
} // namespace client
