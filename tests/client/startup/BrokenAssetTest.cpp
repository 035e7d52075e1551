#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "client/day/CCtrlDay.hpp"
#include "client/progress/PlayedDays.hpp"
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
/// With every case, each day is played through by pokes, within this, so that its games' files are read too.
constexpr int DAYS = 9;
/// Each language has files of its own.
constexpr std::array LANGUAGES = {"fr", "en"};
constexpr platform::Milliseconds DAY_LIMIT = 600000;
constexpr platform::Milliseconds POKE_EVERY = 350;
/// What a poking player taps when it is there: the way on from a warning, a pause menu, a gauge or the day's end,
/// won or lost.
constexpr std::array WAYS_ON = {"warning_anim", "continuer", "bt_next", "ending_buttons/bt_next",
                                "ending_buttons/bt_home"};

enum class Damage { Missing, CutShort };

struct Case {
    std::size_t folder;
    std::string path;
    Damage damage;
    /// The day played through to reach the file; 0 stops at day 1's first mini-game.
    int day = 0;
    std::string lang = "fr";
};

/// One launch of the game from the start to the first mini-game of day 1, on its own platform and runtime.
struct GameRun : headless::Stepping {
    explicit GameRun(std::vector<std::string> folders, const std::string& lang = "fr")
        : headless::Stepping(std::move(folders)) {
        runtime.setErrorHandler([this](std::string_view line) { errors.emplace_back(line); });
        plime::CDebug::setErrorWatch([this](std::string_view line) { errors.emplace_back(line); });
        platform.system().setLaunchParameters({{"debug", "true"}, {"lang", lang}});
        platform.microphone().setAvailable(true);
        platform.tilt().setSupported(true);
        // Past the first start's introduction, as a player coming back.
        writePlayedDays(platform.files(), DAYS);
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
    std::shared_ptr<CGame> game() const {
        const auto main = Main::g_main();
        return main ? main->game() : nullptr;
    }
    /// As a case's `day` says: 0, true when day 1's first mini-game is on screen and ran for a while; else that day
    /// played by pokes, true when it ended within DAY_LIMIT.
    bool intoDay(int day) {
        const bool through = day > 0;
        day = std::max(day, 1);
        // A small screen paints fast; what is drawn does not matter here.
        platform.screen().setSize(SCREEN);
        runFor(50);
        preloader = Preloader::start(runtime);
        if (!tapWhenThere("lecture") || !tapWhenThere("day_" + std::to_string(day) + "_on")) {
            return false;
        }
        const bool reached = runUntil(
            [&] {
                const auto current = game();
                return current && current->day() && current->day()->currentMJ() && current->day()->currentMJ()->view();
            },
            REACH_LIMIT);
        if (!through) {
            runFor(PLAY_TIME);
            return reached;
        }
        return pokeThroughDay();
    }
    /// Taps the way on where there is one, and elsewhere a point that moves over the screen, until the day is over.
    bool pokeThroughDay() {
        const platform::Milliseconds until = platform.clock().now() + DAY_LIMIT;
        for (int turn = 0; platform.clock().now() < until; ++turn) {
            const auto current = game();
            if (!current || !current->day()) {
                return true;
            }
            const auto way = std::find_if(WAYS_ON.begin(), WAYS_ON.end(), [&](const char* name) {
                const auto object = player.find(name);
                return object && player.reachablePoint(*object);
            });
            if (way == WAYS_ON.end() || !player.tap(*way)) {
                player.tapAt({SCREEN.width * (0.2 + 0.6 * ((turn * 37) % 100) / 100.0),
                              SCREEN.height * (0.25 + 0.55 * ((turn * 61) % 100) / 100.0)});
            }
            runFor(POKE_EVERY);
        }
        return false;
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
    /// The files an unbroken run asks for, which are the ones worth breaking: in CI a sample of those on the way into
    /// day 1; with every case, each file at the first day whose play-through asks for it, in French then English.
    std::vector<Case> cases() {
        const char* every = std::getenv("MIRTEL_ALL_ASSET_CASES");
        if (every == nullptr || std::string(every) != "1") {
            std::vector<Case> all = casesOfDay(0, LANGUAGES.front(), {});
            if (all.size() > SAMPLE) {
                std::mt19937 draw(SEED);
                std::shuffle(all.begin(), all.end(), draw);
                all.resize(SAMPLE);
            }
            return all;
        }
        std::vector<Case> all;
        std::set<std::string> seen;
        for (const char* lang : LANGUAGES) {
            for (int day = 1; day <= DAYS; ++day) {
                const std::vector<Case> more = casesOfDay(day, lang, seen);
                all.insert(all.end(), more.begin(), more.end());
                std::transform(more.begin(), more.end(), std::inserter(seen, seen.end()),
                               [](const Case& c) { return c.path; });
            }
        }
        return part(std::move(all));
    }
    /// Both damages of each shipped file that the unbroken run into `day` in `lang` asks for and `seen` lacks.
    static std::vector<Case> casesOfDay(int day, const std::string& lang, const std::set<std::string>& seen) {
        GameRun run(headless::HeadlessPlatform::shippedAssets(), lang);
        EXPECT_TRUE(run.intoDay(day)) << "the unbroken game plays day " << day << " in " << lang;
        EXPECT_TRUE(run.errors.empty()) << run.errors.front();
        std::vector<Case> found;
        for (const std::string& path : run.platform.files().assetsAsked()) {
            if (const auto folder = shippedFolderOf(path); folder && !seen.contains(path)) {
                found.push_back({*folder, path, Damage::Missing, day, lang});
                found.push_back({*folder, path, Damage::CutShort, day, lang});
            }
        }
        return found;
    }
    /// MIRTEL_ASSET_CASES_PART=K/N keeps every Nth case from the Kth, so that N processes share all the cases.
    static std::vector<Case> part(std::vector<Case> all) {
        const char* given = std::getenv("MIRTEL_ASSET_CASES_PART");
        std::size_t k = 1;
        std::size_t n = 1;
        if (given == nullptr) {
            return all;
        }
        if (std::sscanf(given, "%zu/%zu", &k, &n) != 2 || k < 1 || k > n) {
            ADD_FAILURE() << "MIRTEL_ASSET_CASES_PART is K/N, with K from 1 to N: " << given;
            return {};
        }
        std::vector<Case> kept;
        for (std::size_t i = k - 1; i < all.size(); i += n) {
            kept.push_back(all[i]);
        }
        return kept;
    }
};

TEST_F(BrokenAssetTest, OneMissingOrShortFileNeitherCrashesNorHangsAndIsReported) {
    const auto all = cases();
    ASSERT_FALSE(all.empty());
    for (const Case& c : all) {
        const std::string name = c.path + (c.damage == Damage::Missing ? " missing" : " cut short") +
                                 (c.day > 0 ? ", day " + std::to_string(c.day) + " in " + c.lang : "");
        SCOPED_TRACE(name);
        desktop::ScratchFolder scratch;
        GameRun run(mirror(scratch / "assets", c), c.lang);
        const bool reached = run.intoDay(c.day);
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
