// Times a frame of the heaviest scene the game paints: a full backdrop and ten turning characters at 1920x1080.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <vector>

#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/DrawingCache.hpp"
#include "runtime/raster/Picture.hpp"
#include "runtime/raster/SvgSheet.hpp"

namespace {

using namespace runtime;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kStageHeight = 768;
constexpr double kStageMiddle = 700;
constexpr std::uint32_t kGround = 0xFFEBDDE6;
constexpr int kCharacters = 10;
const char* const kCast[] = {"heart", "stomach", "pituitary", "intestine", "lungs", "brain"};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The characters of the scene live in its <defs>; a top-level group for each makes them drawings.
std::string withCharacterDrawings(std::string svg) {
    // The added groups have no transform, so each character's origin is the sheet's (0, 0).
    std::string groups;
    for (const char* who : kCast) {
        groups += fmt::format("<g id=\"bench_{0}\"><use href=\"#{0}\"/></g>", who);
    }
    // The last closing tag is the root's, which puts the groups at the top level where SvgSheet
    // looks. Without one, insert throws and `main` reports it.
    svg.insert(svg.rfind("</svg>"), groups);
    return svg;
}

// The turn carries `at` as its translation. The two factors do not commute: for the drawing's
// origin to land on `at`, the offset has to act before the turn.
Matrix turnedAbout(Point at, double degrees, Point offset) {
    const double r = degrees * std::numbers::pi / 180;
    const Matrix turn{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), at.x, at.y};
    return turn * Matrix::translation(offset.x, offset.y);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: raster_bench SCENE.svg [FRAMES] [OUT.png]\n";
        return 2;
    }
    // At least one frame, even for text that is no number, because the medians below index into
    // the times.
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    std::ifstream file(argv[1], std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    if (!file) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    try {
        const SvgSheet sheet(withCharacterDrawings(bytes.str()), argv[1]);
        // 1080 / 768 is 1.40625.
        const double scale = kHeight / kStageHeight;
        DrawingCache cache(256u << 20, scale);

        auto start = Clock::now();
        // The drawings are held from here on, so the frame loop times compositing and no
        // rasterising.
        const auto backdrop = cache.drawing(sheet, "backdrop", scale).drawing;
        fmt::print("backdrop rasterised in {:.1f} ms, {}x{}\n", millisecondsSince(start), backdrop->image.width(),
                   backdrop->image.height());
        start = Clock::now();
        std::vector<std::shared_ptr<const RasterDrawing>> cast;
        for (const char* who : kCast) {
            cast.push_back(cache.drawing(sheet, fmt::format("bench_{}", who), scale).drawing);
        }
        // The time is the mean over the cast, but the size is the first character's alone.
        fmt::print("a character rasterised in {:.1f} ms, {}x{}\n", millisecondsSince(start) / std::size(kCast),
                   cast[0]->image.width(), cast[0]->image.height());

        Image frame(kWidth, kHeight);
        // Puts the stage's middle at the frame's middle, on whole pixels: 960 - 700 * 1.40625 is
        // -24.375, so a backdrop with offset 0 lands at -24.
        const Point backdropAt{std::round(kWidth / 2.0 - kStageMiddle * scale + backdrop->offset.x),
                               std::round(backdrop->offset.y)};
        std::vector<double> times, backdropTimes;
        for (int f = 0; f < frames; ++f) {
            start = Clock::now();
            frame.fill(kGround);
            composite(frame, backdrop->image, Matrix::translation(backdropAt.x, backdropAt.y));
            // Includes filling the ground; the clock runs on, so the frame's time includes both.
            backdropTimes.push_back(millisecondsSince(start));
            for (int i = 0; i < kCharacters; ++i) {
                const RasterDrawing& who = *cast[i % cast.size()];
                // Two staggered rows: the first character stands at (120, 560), the second at
                // (305, 940), the tenth at (1785, 940).
                const Point feet{120.0 + i * 185, 560.0 + (i % 2) * 380};
                // Each swings 12 degrees either side of a lean of 3 degrees times its index, so
                // the tenth goes from 15 to 39. A swing repeats after about 63 frames.
                composite(frame, who.image, turnedAbout(feet, 12 * std::sin(f * 0.1 + i) + i * 3, who.offset));
            }
            times.push_back(millisecondsSince(start));
        }
        std::sort(times.begin(), times.end());
        std::sort(backdropTimes.begin(), backdropTimes.end());
        // Sorted first, so the middle entry is the median; for 200 frames that is entry 100, the
        // upper of the two middle ones.
        fmt::print("the backdrop alone: median {:.2f} ms\n", backdropTimes[frames / 2]);
        fmt::print("{} frames of {}x{}: median {:.2f} ms, fastest {:.2f} ms, slowest {:.2f} ms\n", frames, kWidth,
                   kHeight, times[times.size() / 2], times.front(), times.back());
        if (argc > 3) {
            // Writes the last frame, which the loop leaves in `frame`.
            writePng(frame, argv[3]);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
