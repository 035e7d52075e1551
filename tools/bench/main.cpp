// Times whole frames of a scene through the runtime's frame loop on the headless platform, at a chosen canvas size:
// walking the display list, finding what changed and compositing it. Run it pinned to one core.

#include <fmt/format.h>
#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "FrameTimes.hpp"
#include "GameWalk.hpp"
#include "LaunchTime.hpp"
#include "MenuScene.hpp"
#include "NewScreenScene.hpp"
#include "StreetScene.hpp"
#include "desktop/ScratchFolder.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/load/Loader.hpp"
#include "runtime/paint/Painter.hpp"
#include "runtime/raster/Picture.hpp"
#include "support/HeadlessPlatform.hpp"

namespace {

using Clock = std::chrono::steady_clock;

/// Everything the game lays out is this many units high.
constexpr int DESIGN_HEIGHT = 768;
/// The day the game scene plays when none is named.
constexpr int FIRST_DAY = 1;
/// Where the street's backdrop ends, what the canvas shows below it.
constexpr std::uint32_t GROUND = 0xFFEBDDE6;
// plainCopy times this many copies and reports their median, so a few that the system disturbs do
// not move the figure.
constexpr int COPIES = 200;

// Filled by main from the command line and only read afterwards. main's checks keep width, height,
// frames and passes above zero, and the divisions by height and frames further down rely on that.
struct Options {
    std::string scene = "street";
    int width = 1920;
    int height = 1080;
    int frames = 600;
    // May be 0, in which case the first timed frame is also the first the scene is updated for.
    int warmUp = 60;
    std::string sheet;
    std::string snapshot;
    std::string snapshots;
    // Left empty unless named on the command line; runGame then plays FIRST_DAY alone.
    std::vector<int> days;
    int passes = 1;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Turns the loader's callback into a blocking call by stepping the runtime until the callback has
// stored a result. Either a library that loaded comes back or an exception leaves, so callers need
// no test of their own.
std::shared_ptr<runtime::LoadedLibrary> loadLibrary(runtime::Runtime& runtime, const std::string& url) {
    std::optional<runtime::LoadResult> loaded;
    const auto owner = std::make_shared<runtime::Object>();
    runtime.loader().load(url, runtime::LoadKind::Library, *owner, [&](const runtime::LoadResult& r) { loaded = r; });
    while (!loaded && runtime.step()) {
    }
    // Two failures meet here. The loader may have answered with an error, whose text is passed on,
    // or the loop may have ended before any answer came, and then the url is all there is to
    // report.
    if (!loaded || !loaded->success) {
        throw std::runtime_error(loaded ? loaded->error : url + ": did not load");
    }
    return loaded->library;
}

// Builds the scenes that share run's frame loop; "launch" and "game" have been dealt with before
// this is called. Libraries are loaded here, by stepping the runtime, so none of that falls into
// the timed frames.
std::unique_ptr<bench::Scene> makeScene(const Options& options, runtime::Runtime& runtime,
                                        headless::HeadlessPlatform& platform, const std::string& scratch) {
    if (options.scene == "newscreen") {
        runtime.painter().setBackground(GROUND);
        return std::make_unique<bench::NewScreenScene>(runtime, scratch);
    }
    if (options.scene == "menu") {
        return std::make_unique<bench::MenuScene>(runtime.stage(), loadLibrary(runtime, "art/widgets.clips"),
                                                  platform.input());
    }
    runtime.painter().setBackground(GROUND);
    const auto cast = loadLibrary(runtime, "art/cast.clips");
    using Motion = bench::StreetScene::Motion;
    // Any other name ends up as Still. The list main checks against leaves "still" as the sole
    // name to get here that way, so a scene added to that list needs its own branch.
    const Motion motion = options.scene == "street"    ? Motion::Walking
                          : options.scene == "turning" ? Motion::Turning
                                                       : Motion::Still;
    return std::make_unique<bench::StreetScene>(runtime.stage(), options.sheet, *cast, motion);
}

/// A fresh painter paints the current frame whole: every drawing rasterised again.
double coldFrame(runtime::Runtime& runtime, const platform::Canvas& like) {
    runtime::Image pixels(like.size.width, like.size.height);
    const platform::Canvas canvas{pixels.data(), like.size, like.size.width, true};
    runtime::Painter painter;
    // The image and the painter are made before the clock starts, so their allocation is not
    // counted, just the painting.
    const auto start = Clock::now();
    painter.paint(runtime.stage(), canvas, true);
    return millisecondsSince(start);
}

// Gives a yardstick for the frame times: how long the machine takes to move one canvas of pixels
// with no drawing at all. At 1920x1080 that is 2,073,600 pixels of 4 bytes, or 8,294,400 bytes a
// copy.
double plainCopy(int width, int height) {
    // Each side is widened before multiplying, so the product is not formed in int.
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Both buffers are written in full here, so their memory is already in place when the first
    // copy is timed.
    std::vector<std::uint32_t> from(count, GROUND), to(count);
    bench::FrameTimes times;
    for (int i = 0; i < COPIES; ++i) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), count * sizeof(std::uint32_t));
        times.add(millisecondsSince(start));
        // Carries a pixel of each result into the next source, so the compiler cannot treat the
        // copies as unused and drop them. It happens after the time is taken. The remainder keeps
        // the index inside canvases of fewer than COPIES pixels.
        from[static_cast<std::size_t>(i) % count] = to[count - 1 - static_cast<std::size_t>(i) % count];
    }
    return times.median();
}

// The highest resident size the process has reached so far, which Linux gives in KiB. It never
// falls, so a call at the end of run also covers the buffers of coldFrame and plainCopy.
long peakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Launch, new screens, memory after each day, and the background.
void printFigures(const bench::GameWalk& walk) {
    walk.times().printArrivals();
    const auto& days = walk.dayMemory();
    for (const auto& after : days) {
        // Sizes are cut down to whole MiB by integer division: 1535 KiB prints as 1. The cache is
        // counted in bytes, hence the shift by 20 instead.
        const bench::Memory& memory = after.memory;
        fmt::print(
            "after pass {} day {}: resident {} MiB, peak {} MiB, drawing cache {} MiB, {} sheets, {} misses, "
            "{} evictions; anonymous {} MiB, heap in use {} MiB, freed but held {} MiB\n",
            after.pass, after.day, memory.residentKiB / 1024, memory.peakKiB / 1024, after.cacheBytes >> 20,
            after.sheets, after.cacheMisses, after.cacheEvictions, memory.anonymousKiB / 1024,
            memory.heapInUseKiB / 1024, memory.heapHeldFreeKiB / 1024);
    }
    const auto& peak = walk.peak();
    fmt::print("peak {} MiB, last raised on the screen {} at {:.0f} ms\n", peak.kib / 1024, peak.screen, peak.at);
    // Growth has a meaning only once a second pass has left a record. With one pass, or no day
    // recorded, the line is left out.
    if (!days.empty() && days.back().pass > 1) {
        // The last day of the first pass against the last day of the last pass.
        const auto first = std::find_if(days.rbegin(), days.rend(), [](const auto& d) { return d.pass == 1; });
        // Needs a record of pass 1 to exist, since first is read without a test. Going from 300
        // MiB to 315 MiB gives 315 / 300 - 1 = 0.05, printed as +5.0%.
        const double growth = double(days.back().memory.residentKiB) / double(first->memory.residentKiB) - 1;
        fmt::print("resident after the last pass {:+.1f}% against the first\n", 100 * growth);
    }
    const auto& background = walk.background();
    fmt::print("in the background: {:.1f} ms of processor over {:.0f} ms, {:.2f}% of a core, {} frames\n",
               background.cpuMilliseconds, background.virtualMilliseconds,
               100 * background.cpuMilliseconds / background.virtualMilliseconds, background.frames);
}

// Keeps the canvas's proportions while fixing the height in design units. 1920x1080 gives 1920 *
// 768 / 1080 = 1365.33, rounded to 1365 wide. Callers then take width / design.width, here about
// 1.407, as the scale from units to pixels.
platform::Size designSize(const Options& options) {
    return {static_cast<int>(std::lround(double(options.width) * DESIGN_HEIGHT / options.height)), DESIGN_HEIGHT};
}

// Plays the real game through GameWalk, which is given the assets and screen size directly, so
// none of run's platform or scene set-up is used. The result becomes the exit status.
int runGame(const Options& options) {
    const platform::Size design = designSize(options);
    bench::GameWalk walk(headless::HeadlessPlatform::shippedAssets(), design, double(options.width) / design.width,
                         options.days.empty() ? std::vector<int>{FIRST_DAY} : options.days, options.passes);
    if (!options.snapshots.empty()) {
        walk.snapshotInto(options.snapshots);
    }
    try {
        walk.play();
    } catch (const std::exception&) {
        // What was measured up to the fault still tells where the time goes.
        walk.times().print();
        // Rethrows the same exception, so main still prints its message and the run still fails.
        throw;
    }
    walk.times().print();
    // Both may hold no value: the splash may never have been shown, and loading may have outlasted
    // it. The print below puts words in place of the missing numbers.
    const auto shown = walk.splashShownAfter();
    const auto loaded = walk.loadedAtSplashFrame();
    fmt::print(
        "splash shown after {} of virtual time; loading ended at splash frame {}; warming thread {:.0f} ms in "
        "all; peak {} MiB\n",
        shown ? fmt::format("{:.0f} ms", *shown) : std::string("never"),
        loaded ? std::to_string(*loaded) : std::string("after the splash"), walk.otherThreadsMilliseconds(),
        peakKibibytes() / 1024);
    printFigures(walk);
    // Checked after all figures are out, so a run with a logged error still gives its measurements
    // but ends with status 1.
    if (!walk.firstError().empty()) {
        std::cerr << "bench: the game logged an error: " << walk.firstError() << '\n';
        return 1;
    }
    return 0;
}

// Sends "launch" and "game" to their own measurements and runs the other scenes in one loop: warm
// up, time the frames, then take the cold frame and plain copy for comparison. Failures leave as
// exceptions, or as status 1.
int run(const Options& options) {
    if (options.scene == "launch") {
        const platform::Size design = designSize(options);
        const auto shown = bench::splashAfterStart(headless::HeadlessPlatform::shippedAssets(), design,
                                                   double(options.width) / design.width);
        fmt::print("launch {}x{}: the splash's first frame {} after the process started\n", options.width,
                   options.height, shown ? fmt::format("{:.0f} ms", *shown) : std::string("never"));
        // A splash that never appeared counts as a failure, so a script can tell without reading
        // the text.
        return shown ? 0 : 1;
    }
    if (options.scene == "game") {
        return runGame(options);
    }
    // Where the new screens' libraries are written, first among the asset folders.
    const desktop::ScratchFolder scratch;
    std::vector<std::string> assets = headless::HeadlessPlatform::shippedAssets();
    assets.insert(assets.begin(), scratch / "");
    headless::HeadlessPlatform platform(assets);
    const platform::Size design = designSize(options);
    // The size is in design units and the scale brings it to the pixels asked for. Both are set
    // before the runtime is built on the platform.
    platform.screen().setSize(design);
    platform.screen().setScale(double(options.width) / design.width);
    // Declared after the scratch folder and the platform, and so destroyed before them: the
    // runtime never outlives what it runs on.
    runtime::Runtime runtime(platform);
    // Set before makeScene, so that an error reported while the scene is loading also throws,
    // rather than leaving a broken scene to be timed.
    runtime.setErrorHandler([](std::string_view line) { throw std::runtime_error(std::string(line)); });
    const auto scene = makeScene(options, runtime, platform, scratch / "");

    // Counts the frames the scene has been updated for. update gets the value before the
    // increment, so the scene sees 0 first, and after n frames this holds n.
    int frame = 0;
    const auto owner = std::make_shared<runtime::Object>();
    runtime.stage().addEventListener(runtime::event::ENTER_FRAME, *owner,
                                     [&](runtime::Event&) { scene->update(frame++); });
    // Steps the loop until the per-frame listener has counted one more frame.
    const auto nextFrame = [&] {
        // Compares the counter instead of trusting one step to make one frame, so steps that raise
        // no frame event are included in the wait.
        const int before = frame;
        while (frame == before) {
            // Once the runtime has quit the counter would stop moving, and without this the loop
            // would never end.
            if (!runtime.step()) {
                throw std::runtime_error("the runtime quit");
            }
        }
    };
    while (frame < options.warmUp) {
        nextFrame();
    }
    // The counter keeps running from the start, so its value here is subtracted later to leave out
    // what the warm-up painted.
    const auto paintedBefore = runtime.painter().counters().pixelsPainted;
    bench::FrameTimes times;
    for (int i = 0; i < options.frames; ++i) {
        const auto start = Clock::now();
        nextFrame();
        times.add(millisecondsSince(start));
    }
    const auto painted = runtime.painter().counters().pixelsPainted - paintedBefore;
    const platform::Canvas canvas = platform.screen().canvas();
    platform.screen().present({});
    if (!options.snapshot.empty()) {
        runtime::writePng(platform.screen().snapshot(), options.snapshot);
    }
    // Both comparisons come after the timed loop, so their large buffers and full repaint cannot
    // disturb the frame times.
    const double cold = coldFrame(runtime, canvas);
    const double copy = plainCopy(canvas.size.width, canvas.size.height);
    // The part of the canvas repainted in an average frame. For 600 frames at 1920x1080 the whole
    // is 1,244,160,000 pixels, so 124,416,000 painted gives 0.1, printed as 10.0%.
    const double share = double(painted) / (double(canvas.size.width) * canvas.size.height * options.frames);
    fmt::print(
        "{:6} {}x{}: best {:6.2f} ms  median {:6.2f} ms  p99 {:6.2f} ms  worst {:6.2f} ms  cold {:7.2f} ms  copy "
        "{:5.2f} ms  "
        "painted {:5.1f}%  peak {} MiB\n",
        options.scene, canvas.size.width, canvas.size.height, times.percentile(0), times.median(),
        times.percentile(0.99), times.worst(), cold, copy, 100 * share, peakKibibytes() / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Times frames of a scene painted by the runtime"};
    // These names are compared as plain strings in run, makeScene and the sheet test below, so a
    // change here has to be made there too.
    app.add_option("--scene", options.scene, "street, turning, menu, still, newscreen, game or launch")
        ->check(CLI::IsMember({"street", "turning", "menu", "still", "newscreen", "game", "launch"}));
    app.add_option("--width", options.width, "canvas width in pixels")->check(CLI::PositiveNumber);
    app.add_option("--height", options.height, "canvas height in pixels")->check(CLI::PositiveNumber);
    app.add_option("--frames", options.frames, "frames timed")->check(CLI::PositiveNumber);
    app.add_option("--warm-up", options.warmUp, "frames run before timing")->check(CLI::NonNegativeNumber);
    app.add_option("--sheet", options.sheet, "the street's SVG sheet, for every scene but the menu");
    app.add_option("--snapshot", options.snapshot, "a PNG file for the last timed frame");
    app.add_option("--snapshots", options.snapshots,
                   "with the game: a folder for frames 1, 4, 8, 16 and 32 of each screen")
        ->check(CLI::ExistingDirectory);
    app.add_option("--days", options.days,
                   "with the game scene: the days to play, every mini-game of each (day 1 by default)")
        ->check(CLI::Range(1, 9));
    app.add_option("--passes", options.passes, "with --days: how many times the days are played over")
        ->check(CLI::PositiveNumber);
    // Returns from main by itself on a bad option or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    // Whether a sheet is needed depends on the scene, so it is tested after parsing rather than
    // marked as required. Status 2 sets this misuse apart from a run that failed, which gives 1.
    if (options.scene != "menu" && options.scene != "newscreen" && options.scene != "game" &&
        options.scene != "launch" && options.sheet.empty()) {
        std::cerr << "bench: the street needs --sheet\n";
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
