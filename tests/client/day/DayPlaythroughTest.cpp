#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "client/config/Settings.hpp"
#include "client/day/CCtrlDay.hpp"
#include "client/minigames/common/Pilot.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/startup/CGame.hpp"
#include "client/startup/Main.hpp"
#include "client/startup/Preloader.hpp"
#include "plime/PlimeFixture.hpp"
#include "plime/debug/CDebug.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/Stepping.hpp"

// Whole days of the shipped game, from the agenda to the end-of-day screen, each mini-game played by its kind's
// pilot through touches, tilt and breath alone.
namespace client {
namespace {

constexpr platform::Milliseconds GAME_LIMIT = 120000;

struct DayPlaythroughTest : plime::PlimeTest, headless::Stepping, ::testing::WithParamInterface<int> {
    DayPlaythroughTest() : headless::Stepping(headless::HeadlessPlatform::shippedAssets()) {}

    void SetUp() override {
        platform.system().setLaunchParameters({{"debug", "true"}});
        // A device with a microphone and an accelerometer, held level: calm by breath, balance by tilt.
        platform.microphone().setAvailable(true);
        platform.tilt().setSupported(true);
        player.tilt(0, 1);
        plime::CDebug::setErrorWatch([](std::string_view line) { ADD_FAILURE() << line; });
    }
    void TearDown() override {
        plime::CDebug::setErrorWatch(nullptr);
        runtime.stage().removeChildren();
        preloader.reset();
        plime::PlimeTest::TearDown();
    }

    /// A save in which every day before `day` was played with one star, so that it is open.
    void openUpTo(int day) {
        nlohmann::json days = nlohmann::json::object();
        for (int before = 1; before < day; ++before) {
            const std::string id = "day_" + std::to_string(before);
            days[id] = {{"id", id}, {"stars", 1}, {"point", 1}, {"organUnlock", true}};
        }
        platform.files().writeDocument(Settings().SAVE_PATH, nlohmann::json{{"data", {{"days", days}}}}.dump());
    }
    std::shared_ptr<CGame> game() const {
        const auto main = Main::g_main();
        return main ? main->game() : nullptr;
    }
    void reachAgenda() {
        preloader = Preloader::start(runtime);
        ASSERT_TRUE(player.tap("lecture", 30000));
        ASSERT_TRUE(runUntil([&] { return game()->menuDays() && game()->menuDays()->parent(); }));
    }
    /// The mini-game now on, when it is not `played`; null at the end of the day.
    std::shared_ptr<CCtrlMJ> nextGame(const std::shared_ptr<CCtrlMJ>& played) {
        std::shared_ptr<CCtrlMJ> next;
        EXPECT_TRUE(runUntil(
            [&] {
                next = game()->day() ? game()->day()->currentMJ() : nullptr;
                return (next && next != played && next->view()) || player.find("ending_buttons");
            },
            GAME_LIMIT));
        return next != played ? next : nullptr;
    }
    /// Plays every mini-game of the day by its pilot, and each gauge to its end.
    void playDay(int day) {
        ASSERT_TRUE(player.tap("day_" + std::to_string(day) + "_on"));
        std::shared_ptr<CCtrlMJ> played;
        while (const auto current = nextGame(played)) {
            played = current;
            const std::string& rule = current->idMJ();
            SCOPED_TRACE(rule);
            const auto pilot = makePilot(rule.substr(0, rule.find_last_of('_')), *this, player, current);
            ASSERT_TRUE(pilot) << "no pilot for " << rule;
            ASSERT_NO_FATAL_FAILURE(pilot->win());
            const auto& score = CScoreClient::getInstance();
            summary += rule + fmt::format(": {} {} {}; ", score.scorePhysic_ingame, score.scoreMental_ingame,
                                          score.scoreSocial_ingame);
            EXPECT_TRUE(score.win) << summary;
            if (current->ruleMJ()->gauge) {
                ASSERT_TRUE(player.tap("bt_next", GAME_LIMIT));
            }
        }
        ASSERT_TRUE(player.waitShown("ending_buttons/bt_next"));
    }

    std::shared_ptr<Preloader> preloader;
    /// Each game's physic, mental and social points, for a day that falls short.
    std::string summary;
    headless::ScriptedPlayer player{*this};
};

// Each game won as well as it can be earns the day's three stars.
TEST_P(DayPlaythroughTest, EveryGameWonWellEarnsThreeStars) {
    const int day = GetParam();
    openUpTo(day);
    ASSERT_NO_FATAL_FAILURE(reachAgenda());
    ASSERT_NO_FATAL_FAILURE(playDay(day));
    const std::string id = "day_" + std::to_string(day);
    EXPECT_EQ(CCtrlMyData::getInstance().getStarsDay(id), 3)
        << CScoreClient::getInstance().scoreTotal << " points; " << summary;
}

INSTANTIATE_TEST_SUITE_P(Days, DayPlaythroughTest, ::testing::Values(1, 3, 4, 6, 7, 9));

} // namespace
} // namespace client
