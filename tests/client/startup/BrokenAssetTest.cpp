#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "client/config/Settings.hpp"
#include "client/day/CCtrlDay.hpp"
#include "client/startup/CGame.hpp"
#include "client/startup/Main.hpp"
#include "client/startup/Preloader.hpp"
#include "desktop/ScratchFolder.hpp"
#include "plime/PlimeFixture.hpp"
#include "plime/Singletons.hpp"
#include "plime/debug/CDebug.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/Stepping.hpp"

// The shipped game with one asset file missing or cut short: it must neither crash nor hang, and it must name a
// missing file, and any file that kept it from the day.
namespace client {
namespace {

namespace fs = std::filesystem;

/// Cases run in CI; MIRTEL_ALL_ASSET_CASES=1 runs every file both ways.
constexpr std::size_t SAMPLE = 20;
constexpr unsigned SEED = 1230;
/// Virtual time for each step into the day (the unbroken game needs a few seconds), then to let the mini-game run.
constexpr platform::Milliseconds REACH_LIMIT = 20000;
constexpr platform::Milliseconds PLAY_TIME = 3000;
constexpr platform::Size SCREEN{350, 192};

enum class Damage { Missing, CutShort };

struct Case {
    std::size_t folder;
    std::string path;
    Damage damage;
};

/// One launch of the game from the start to the first mini-game of day 1, on its own platform and runtime.
struct GameRun : headless::Stepping {
    explicit GameRun(std::vector<std::string> folders) : headless::Stepping(std::move(folders)) {
        runtime.setErrorHandler([this](std::string_view line) { errors.emplace_back(line); });
        plime::CDebug::setErrorWatch([this](std::string_view line) { errors.emplace_back(line); });
        platform.system().setLaunchParameters({{"debug", "true"}});
        platform.microphone().setAvailable(true);
        platform.tilt().setSupported(true);
        // Past the first start's introduction, as a player coming back.
        platform.files().writeDocument(Settings().SAVE_PATH,
                                       nlohmann::json{{"data", {{"days", nlohmann::json::object()}}}}.dump());
    }
    ~GameRun() {
        runtime.stage().removeChildren();
        preloader.reset();
        plime::Singletons::tearDown();
        plime::CDebug::setErrorWatch(nullptr);
    }

    /// Taps the path once it can be touched; false, without failing the test, when it never could.
    bool tapWhenThere(std::string_view path) {
        const bool there = runUntil(
            [&] {
                const auto object = player.find(path);
                return object && player.reachablePoint(*object);
            },
            REACH_LIMIT);
        return there && player.tap(path);
    }
    /// True when the first mini-game of day 1 is on screen and ran for a while.
    bool intoDay() {
        // A small screen paints fast; what is drawn does not matter here.
        platform.screen().setSize(SCREEN);
        runFor(50);
        preloader = Preloader::start(runtime);
        if (!tapWhenThere("lecture") || !tapWhenThere("day_1_on")) {
            return false;
        }
        const bool reached = runUntil(
            [&] {
                const auto main = Main::g_main();
                const auto game = main ? main->game() : nullptr;
                return game && game->day() && game->day()->currentMJ() && game->day()->currentMJ()->view();
            },
            REACH_LIMIT);
        runFor(PLAY_TIME);
        return reached;
    }

    std::vector<std::string> errors;
    std::shared_ptr<Preloader> preloader;
    headless::ScriptedPlayer player{*this};
};

/// Every shipped folder mirrored by links, so that one file can be taken out or replaced by a short copy.
std::vector<std::string> mirror(const fs::path& root, const Case& broken) {
    std::vector<std::string> folders;
    const auto shipped = headless::HeadlessPlatform::shippedAssets();
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        const fs::path from = fs::absolute(shipped[i]);
        const fs::path copy = root / std::to_string(i);
        fs::create_directories(copy);
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path to = copy / entry.path().lexically_relative(from);
            if (entry.is_directory()) {
                fs::create_directory(to);
            } else {
                fs::create_symlink(entry.path(), to);
            }
        }
        folders.push_back(copy);
    }
    const fs::path target = root / std::to_string(broken.folder) / broken.path;
    const fs::path original = fs::path(shipped[broken.folder]) / broken.path;
    fs::remove(target);
    if (broken.damage == Damage::CutShort) {
        std::ifstream in(original, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        content.resize(content.size() / 2);
        std::ofstream(target, std::ios::binary) << content;
    }
    return folders;
}

/// The folder of the shipped assets that gives a path, as the platform looks them up.
std::optional<std::size_t> shippedFolderOf(const std::string& path) {
    const auto shipped = headless::HeadlessPlatform::shippedAssets();
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        if (fs::is_regular_file(fs::path(shipped[i]) / path)) {
            return i;
        }
    }
    return std::nullopt;
}

struct BrokenAssetTest : plime::PlimeTest {
    /// The files an unbroken run asks for, which are the ones worth breaking.
    std::vector<Case> cases() {
        std::vector<std::string> asked;
        {
            GameRun run(headless::HeadlessPlatform::shippedAssets());
            EXPECT_TRUE(run.intoDay()) << "the unbroken game reaches the day";
            EXPECT_TRUE(run.errors.empty()) << run.errors.front();
            asked.assign(run.platform.files().assetsAsked().begin(), run.platform.files().assetsAsked().end());
        }
        std::vector<Case> all;
        for (const std::string& path : asked) {
            if (const auto folder = shippedFolderOf(path)) {
                all.push_back({*folder, path, Damage::Missing});
                all.push_back({*folder, path, Damage::CutShort});
            }
        }
        const char* every = std::getenv("MIRTEL_ALL_ASSET_CASES");
        if ((every == nullptr || std::string(every) != "1") && all.size() > SAMPLE) {
            std::mt19937 draw(SEED);
            std::shuffle(all.begin(), all.end(), draw);
            all.resize(SAMPLE);
        }
        return all;
    }
};

TEST_F(BrokenAssetTest, OneMissingOrShortFileNeitherCrashesNorHangsAndIsReported) {
    const auto all = cases();
    ASSERT_FALSE(all.empty());
    for (const Case& c : all) {
        const std::string name = c.path + (c.damage == Damage::Missing ? " missing" : " cut short");
        SCOPED_TRACE(name);
        desktop::ScratchFolder scratch;
        GameRun run(mirror(scratch / "assets", c));
        const bool reached = run.intoDay();
        const platform::Milliseconds before = run.platform.clock().now();
        run.runFor(1000);
        EXPECT_GE(run.platform.clock().now(), before + 1000) << "the loop still runs";
        const auto& reported = run.platform.system().errors();
        run.errors.insert(run.errors.end(), reported.begin(), reported.end());
        if (!reached || c.damage == Damage::Missing) {
            // Whatever stopped the game, and any file it went on without, was said with the file's name.
            const std::string file = fs::path(c.path).filename();
            EXPECT_TRUE(std::any_of(run.errors.begin(), run.errors.end(),
                                    [&](const std::string& line) { return line.find(file) != std::string::npos; }))
                << (reached ? "went on" : "stopped short") << " without naming " << file
                << "; first error: " << (run.errors.empty() ? "none" : run.errors.front());
        }
        std::cerr << "[ case ] " << name << ": " << (reached ? "reached the day" : "stopped") << ", "
                  << run.errors.size() << " errors\n";
    }
}

} // namespace
} // namespace client
