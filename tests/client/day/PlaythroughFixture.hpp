#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/day/CCtrlDay.hpp"
#include "client/minigames/common/Pilot.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/startup/CGame.hpp"
#include "client/startup/Main.hpp"
#include "client/startup/Preloader.hpp"
#include "plime/PlimeFixture.hpp"
#include "plime/Singletons.hpp"
#include "plime/debug/CDebug.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/Stepping.hpp"

namespace client {

/// The shipped game from its preloader on the headless platform, on a device with a microphone and an accelerometer
/// held level, played by touches, tilt and breath alone: each mini-game by its kind's pilot. Every error line fails
/// the test.
struct Playthrough : plime::PlimeTest, headless::Stepping {
    static constexpr platform::Milliseconds GAME_LIMIT = 120000;
    /// Device pixels a unit: nobody looks at these screens, and painting them whole would take most of the run.
    static constexpr double PAINT_SCALE = 0.1;

    Playthrough() : headless::Stepping(headless::HeadlessPlatform::shippedAssets()) {}

    void SetUp() override {
        platform.system().setLaunchParameters({{"debug", "true"}});
        platform.screen().setScale(PAINT_SCALE);
        // Calm by breath, balance by tilt.
        platform.microphone().setAvailable(true);
        platform.tilt().setSupported(true);
        player.tilt(0, 1);
        watchErrors();
    }
    void TearDown() override {
        plime::CDebug::setErrorWatch(nullptr);
        runtime.stage().removeChildren();
        preloader.reset();
        plime::PlimeTest::TearDown();
    }
    static void watchErrors() {
        plime::CDebug::setErrorWatch([](std::string_view line) { ADD_FAILURE() << line; });
    }

    std::shared_ptr<CGame> game() const {
        const auto main = Main::g_main();
        return main ? main->game() : nullptr;
    }
    /// The program starts, its splash gives way to the main menu.
    void launch() {
        preloader = Preloader::start(runtime);
        ASSERT_TRUE(player.waitFor("lecture", 30000));
    }
    /// The program ends and starts again on the same device, its documents kept.
    void relaunch() {
        runtime.stage().removeChildren();
        preloader.reset();
        plime::Singletons::tearDown();
        watchErrors();
        ASSERT_NO_FATAL_FAILURE(launch());
    }
    /// From the main menu to the agenda by its play button.
    void openAgenda() {
        ASSERT_TRUE(player.tap("lecture", 30000));
        ASSERT_TRUE(waitAgenda());
    }
    bool waitAgenda() {
        return runUntil([&] { return game()->menuDays() && game()->menuDays()->parent(); });
    }
    void reachAgenda() {
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(openAgenda());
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
    static std::string kindOf(const std::string& rule) { return rule.substr(0, rule.find_last_of('_')); }
    /// Plays every mini-game of the day from the agenda by its pilot, and each gauge to its end, up to the end-of-day
    /// screen's buttons.
    void playDay(int day) {
        ASSERT_TRUE(player.tap("day_" + std::to_string(day) + "_on"));
        std::shared_ptr<CCtrlMJ> played;
        while (const auto current = nextGame(played)) {
            played = current;
            const std::string& rule = current->idMJ();
            SCOPED_TRACE(rule);
            const auto pilot = makePilot(kindOf(rule), *this, player, current);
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

} // namespace client
