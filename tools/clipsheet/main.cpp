// Renders chosen frames of a library clip side by side into one PNG, to look at art while it is written.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <set>

#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/load/Loader.hpp"
#include "runtime/paint/Painter.hpp"
#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/Picture.hpp"
#include "support/HeadlessPlatform.hpp"

namespace {

// In pixels of the finished picture, whatever the scale, whereas MARGIN is in the clip's units and
// shrinks with the art: 20 units at a scale of 0.5 are 10 pixels.
constexpr int LABEL_HEIGHT = 30;
constexpr double MARGIN = 20;
constexpr std::uint32_t CELL_BACKGROUND = 0xFFFFF8EC;
constexpr std::uint32_t SHEET_BACKGROUND = 0xFFE0D2C0;

/// "1 5 9-12 last" or "all", counted in ticks from the clip's start.
std::set<int> framesOf(const std::string& text, int total) {
    // A set drops duplicates and keeps the frames in order, and run relies on that order to find
    // the last one. With a total of 20, "1 5 9-12 last" gives 1, 5, 9, 10, 11, 12 and 20.
    std::set<int> frames;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "all") {
            for (int frame = 1; frame <= total; ++frame) {
                frames.insert(frame);
            }
            continue;
        }
        const auto dash = word.find('-');
        // "last" works at either end of a range, as in "9-last". Text that does not begin with a
        // number makes stoi throw, which main reports.
        const auto number = [total](const std::string& part) { return part == "last" ? total : std::stoi(part); };
        const int first = number(word.substr(0, dash));
        const int last = dash == std::string::npos ? first : number(word.substr(dash + 1));
        // A range written backwards, such as "12-9", adds nothing. Numbers above the total are
        // kept, so a clip of one frame can be followed for as many ticks as wanted.
        for (int frame = first; frame <= last; ++frame) {
            frames.insert(frame);
        }
    }
    return frames;
}

struct Sheet {
    std::string library;
    std::string clip;
    std::string frames = "all";
    std::vector<std::string> arguments;
    double scale = 0.5;
    int columns = 8;
    std::string output = "sheet.png";
    std::vector<std::string> assets;
    /// Plays the clip as the game would, stops included, rather than walking its frames.
    bool play = false;
};

/// One tick: everything inside plays on, and unless it plays freely the clip itself shows its next frame.
void tick(runtime::DisplayObject& clip, int frame, bool play) {
    // Comes before gotoAndStop so that the clip ends on the frame asked for, even if this has just
    // moved its own playhead.
    runtime::MovieClip::advanceAll();
    auto* movie = dynamic_cast<runtime::MovieClip*>(&clip);
    if (!play && movie != nullptr) {
        movie->gotoAndStop(frame);
    }
}

// Splits each pair at its first equals sign, so a value may contain more of them: "text=a=b" sets
// text to "a=b". A pair without one throws.
runtime::library::Arguments argumentsOf(const std::vector<std::string>& pairs) {
    runtime::library::Arguments arguments;
    for (const auto& pair : pairs) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("an argument is NAME=VALUE: " + pair);
        }
        arguments[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return arguments;
}

// Goes through the clip twice with the same ticks: first to find one extent that holds every frame
// up to the last chosen, then to draw the chosen ones. Sharing that extent keeps the art in
// register from cell to cell.
int run(const Sheet& sheet) {
    headless::HeadlessPlatform platform(sheet.assets.empty() ? headless::HeadlessPlatform::shippedAssets()
                                                             : sheet.assets);
    runtime::Runtime runtime(platform);
    std::optional<runtime::LoadResult> loaded;
    auto owner = std::make_shared<runtime::Object>();
    runtime.loader().load(sheet.library, runtime::LoadKind::Library, *owner,
                          [&](const runtime::LoadResult& result) { loaded = result; });
    while (!loaded && runtime.step()) {
    }
    if (!loaded || !loaded->success) {
        std::cerr << "clipsheet: " << (loaded ? loaded->error : "the library did not load") << '\n';
        return 1;
    }
    const auto arguments = argumentsOf(sheet.arguments);
    // Each call gives a new instance made with the same arguments, or throws if the library has no
    // such clip, so neither pass has to test for null.
    const auto make = [&] {
        auto clip = loaded->library->create(sheet.clip, arguments);
        if (!clip) {
            throw std::invalid_argument(fmt::format("{} has no clip {}", sheet.library, sheet.clip));
        }
        return clip;
    };
    // Once to learn the frames' extent, once to draw them.
    auto clip = make();
    auto* movie = dynamic_cast<runtime::MovieClip*>(clip.get());
    // A clip that is not a MovieClip counts as one frame, so "all" and "last" both mean 1 for it.
    const int total = movie != nullptr ? movie->totalFrames() : 1;
    const auto frames = framesOf(sheet.frames, total);
    const int last = frames.empty() ? 1 : *frames.rbegin();
    runtime::Rect extent = clip->getBounds(clip.get());
    // The new clip already shows frame 1, so ticking starts at 2. Frames that were not chosen are
    // walked as well, since what plays inside the clip depends on every tick before.
    for (int frame = 2; frame <= last; ++frame) {
        tick(*clip, frame, sheet.play);
        extent = extent.united(clip->getBounds(clip.get()));
    }
    extent = extent.inflated(MARGIN);
    // Rounded up so that no part of a pixel is cut off: 301 units at 0.5 make 150.5, so 151
    // pixels. The lower bound of 1 keeps an empty clip from giving an empty image.
    const int cellWidth = std::max(1, static_cast<int>(std::ceil(extent.width * sheet.scale)));
    const int cellHeight = std::max(1, static_cast<int>(std::ceil(extent.height * sheet.scale))) + LABEL_HEIGHT;
    // Fewer frames than columns narrow the sheet, so three frames with 8 columns allowed give 3.
    // The lower bound keeps the division below from being by zero.
    const int columns = std::max(1, std::min<int>(sheet.columns, static_cast<int>(frames.size())));
    // Division rounded up: 10 frames in 8 columns give (10 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((frames.size() + columns - 1) / columns);
    // Leaves 4 pixels before each cell and 4 more after the last, so two columns of 100 take 2 *
    // 104 + 4 = 212.
    runtime::Image picture(columns * (cellWidth + 4) + 4, rows * (cellHeight + 4) + 4);
    picture.fill(SHEET_BACKGROUND);

    // The first instance has been played to the last frame, so drawing needs a fresh one. movie
    // still refers to the old clip, which is why the loop casts again.
    clip = make();
    auto label = std::make_shared<runtime::TextField>();
    // The label is drawn at the sheet's scale, so its sizes are divided by it first to come out in
    // fixed pixels: 22 / 0.5 is 44 units, drawn 22 pixels high.
    label->setWidth(cellWidth / sheet.scale);
    label->setHeight(LABEL_HEIGHT / sheet.scale);
    label->setStyle(runtime::TextStyle{.size = 22 / sheet.scale, .color = 0x3A1F47});
    int index = 0;
    for (int frame = 1; frame <= last; ++frame) {
        if (frame > 1) {
            tick(*clip, frame, sheet.play);
        }
        // The test follows the tick on purpose, because skipped frames must still move the clip
        // on.
        if (!frames.contains(frame)) {
            continue;
        }
        runtime::Image cell(cellWidth, cellHeight);
        cell.fill(CELL_BACKGROUND);
        // The shift applies first, in the clip's units, and the scale after it, so the extent's
        // corner lands at the cell's origin. With extent.x at -70 and a scale of 0.5, a point at
        // 10 falls on (10 + 70) * 0.5 = 40.
        const runtime::Matrix place =
            runtime::Matrix::scaling(sheet.scale, sheet.scale) * runtime::Matrix::translation(-extent.x, -extent.y);
        runtime::composite(cell, runtime.painter().render(*clip, place, cellWidth, cellHeight), runtime::Matrix{});
        // The tick, which tells cells apart also for a one-frame clip whose insides play.
        auto* current = dynamic_cast<runtime::MovieClip*>(clip.get());
        const std::string name = current != nullptr ? current->currentLabel() : std::string();
        label->setText(fmt::format("{}{}", frame, name.empty() ? "" : " " + name));
        // The other way round from place: the shift is in pixels here, so it must apply after the
        // scaling. It puts the label in the strip kept free at the foot of the cell.
        const runtime::Matrix under = runtime::Matrix::translation(4, cellHeight - LABEL_HEIGHT) *
                                      runtime::Matrix::scaling(sheet.scale, sheet.scale);
        runtime::composite(cell, runtime.painter().render(*label, under, cellWidth, cellHeight), runtime::Matrix{});
        // index counts the cells drawn, not the clip's frames, so skipped frames leave no gaps.
        // With 8 columns, index 10 goes to column 2 of row 1, both counted from 0.
        const int column = index % columns;
        const int row = index / columns;
        runtime::composite(picture, cell,
                           runtime::Matrix::translation(4 + column * (cellWidth + 4), 4 + row * (cellHeight + 4)));
        ++index;
    }
    runtime::writePng(picture, sheet.output);
    // The PNG is already written by now, so errors logged along the way leave a picture to look at
    // but still turn the status to 1.
    for (const auto& error : platform.system().errors()) {
        std::cerr << "clipsheet: " << error << '\n';
    }
    return platform.system().errors().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Sheet sheet;
    CLI::App app{"Renders frames of a library clip into one PNG."};
    app.add_option("library", sheet.library, "The library, by its path in the assets, such as art/widgets.clips")
        ->required();
    app.add_option("clip", sheet.clip, "The clip's linkage name")->required();
    app.add_option("-f,--frames", sheet.frames, "Frames, counted as the clip plays: \"1 5 9-12 last\" or \"all\"");
    app.add_option("-a,--arg", sheet.arguments, "A parameter of the clip, NAME=VALUE");
    app.add_option("-s,--scale", sheet.scale, "Pixels a unit")->check(CLI::PositiveNumber);
    app.add_option("-c,--columns", sheet.columns, "Cells a row")->check(CLI::PositiveNumber);
    app.add_option("-o,--output", sheet.output, "The PNG to write");
    app.add_flag("-p,--play", sheet.play, "Play the clip, stops and jumps included, rather than walk its frames");
    app.add_option("--assets", sheet.assets, "Asset folders, in place of the shipped ones");
    CLI11_PARSE(app, argc, argv);
    try {
        // Bad frame lists, malformed arguments and unknown clip names all arrive here as
        // exceptions, to be printed as one line with status 1.
        return run(sheet);
    } catch (const std::exception& error) {
        std::cerr << "clipsheet: " << error.what() << '\n';
        return 1;
    }
}
