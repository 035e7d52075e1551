#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/RandomPlayer.hpp"
#include "client/minigames/common/Pilot.hpp"
#include "client/progress/PlayedDays.hpp"
#include "client/startup/CGame.hpp"
#include "client/startup/Main.hpp"
#include "client/startup/Preloader.hpp"
#include "plime/PlimeFixture.hpp"
#include "plime/Singletons.hpp"
#include "plime/debug/CDebug.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/Stepping.hpp"

// The shipped game played by a careless player from a seed, through menus, days and restarts of the program: no
// error may be logged or caught, and afterwards the menu is reached again by its buttons alone.
//
// MIRTEL_RANDOM_SEEDS ("7", "1-400" or "3,9,12") and MIRTEL_RANDOM_MINUTES give a longer run than the one below.
namespace client {
namespace {

constexpr int DAYS = 9;
constexpr double CI_MINUTES = 1;
/// Seeds that have found a fault, and a few others.
const std::vector<std::uint64_t> CI_SEEDS = {1, 2, 3, 732, 806};
/// A seed kept for its fault plays as long as it took to find it. 732 ended on a score gauge, whose next button the
/// way back did not know; 806 on calm's microphone question, which shows no pause button and waits for an answer.
const std::map<std::uint64_t, double> KEPT_MINUTES = {{732, 8}, {806, 17}};
/// Small screens of three shapes, so that a long run spends its time playing rather than painting.
constexpr std::array<platform::Size, 3> SCREENS = {{{128, 96}, {175, 96}, {208, 96}}};
constexpr platform::Milliseconds WAY_BACK_LIMIT = 2 * 60000;
/// The buttons that lead out of a screen, tried in this order until the menu shows.
constexpr std::array WAY_BACK = {
    "retour",
    "ending_buttons/bt_home",
    "bt_back",
    "bt_close",
    "pause",
    "bt_next",
    // A question's "no": calm's microphone question has no other way on, and no pause button.
    "popup/bt_1",
};

std::vector<std::uint64_t> seeds() {
    const char* given = std::getenv("MIRTEL_RANDOM_SEEDS");
    if (given == nullptr || *given == '\0') {
        return CI_SEEDS;
    }
    std::vector<std::uint64_t> list;
    const std::string text = given;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        const std::size_t dash = item.find('-');
        const std::uint64_t first = std::stoull(item.substr(0, dash));
        const std::uint64_t last = dash == std::string::npos ? first : std::stoull(item.substr(dash + 1));
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            list.push_back(seed);
        }
        at = comma + 1;
    }
    return list;
}

double minutes(std::uint64_t seed) {
    const char* given = std::getenv("MIRTEL_RANDOM_MINUTES");
    if (given != nullptr && *given != '\0') {
        return std::stod(given);
    }
    const auto kept = KEPT_MINUTES.find(seed);
    return kept == KEPT_MINUTES.end() ? CI_MINUTES : kept->second;
}

struct RandomPlayerTest : plime::PlimeTest, headless::Stepping, ::testing::WithParamInterface<std::uint64_t> {
    void SetUp() override {
        platform.system().setLaunchParameters({{"debug", "true"}});
        platform.microphone().setAvailable(true);
        platform.tilt().setSupported(true);
        player.tilt(0, 1);
        watchErrors();
    }
    void TearDown() override {
        plime::CDebug::setErrorWatch(nullptr);
        shutDown();
    }
    static void watchErrors() {
        plime::CDebug::setErrorWatch([](std::string_view line) { ADD_FAILURE() << line; });
    }

    void launch() { preloader = Preloader::start(runtime); }
    void shutDown() {
        runtime.stage().removeChildren();
        preloader.reset();
        plime::Singletons::tearDown();
    }
    void relaunch() {
        shutDown();
        watchErrors();
        launch();
    }

    std::shared_ptr<CGame> game() const {
        const auto main = Main::g_main();
        return main ? main->game() : nullptr;
    }
    bool menuShown() const {
        const auto play = player.find("lecture");
        return game() && game()->menu() && game()->menu()->parent() && play && player.reachablePoint(*play);
    }
    /// Taps the first way out that is there, or the middle of the screen to end a panel or a cinematic.
    void stepBack() {
        for (const char* name : WAY_BACK) {
            const auto button = player.find(name);
            if (const auto point = button ? player.reachablePoint(*button) : std::nullopt) {
                player.tapAt(*point);
                // Long enough for the pause menu's last button to come in.
                runFor(1000);
                return;
            }
        }
        const double scale = Main::g_main() ? Main::g_main()->scale() : 1;
        const double left = Main::g_main() ? Main::g_main()->offsetX() : 0;
        player.tapAt({left + Pilot::PANEL_TAP.x * scale, Pilot::PANEL_TAP.y * scale});
        runFor(1000);
    }
    bool backToMenu() {
        const platform::Milliseconds until = platform.clock().now() + WAY_BACK_LIMIT;
        while (!menuShown() && platform.clock().now() < until && !HasFailure()) {
            stepBack();
        }
        return menuShown();
    }

    std::shared_ptr<Preloader> preloader;
    headless::ScriptedPlayer player{*this};
};

TEST_P(RandomPlayerTest, NoFaultAndTheMenuCanBeReachedAgain) {
    const std::uint64_t seed = GetParam();
    const platform::Milliseconds length = minutes(seed) * 60000;
    platform.input().setTimeLimit(length + 2 * WAY_BACK_LIMIT + headless::HeadlessInput::DEFAULT_TIME_LIMIT);
    // The game's own chances follow the seed too.
    platform.clock().setSeed(seed);
    platform.screen().setSize(SCREENS[(seed / 2) % SCREENS.size()]);
    if (seed % 2 == 0) {
        writePlayedDays(platform.files(), DAYS);
    }
    launch();
    RandomPlayer monkey(*this, player, seed, [this] { relaunch(); });
    monkey.playFor(length);
    fmt::print("seed {} played {:.0f} ms\n", seed, platform.clock().now());
    ASSERT_FALSE(HasFailure()) << "seed " << seed << ", last actions:\n" << monkey.recent();
    EXPECT_TRUE(backToMenu()) << "seed " << seed << ", on screen: " << monkey.onScreen() << "\nlast actions:\n"
                              << monkey.recent();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, ::testing::ValuesIn(seeds()));

} // namespace
} // namespace client
