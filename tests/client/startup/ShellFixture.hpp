#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "client/day/CCtrlDay.hpp"
#include "client/minigames/common/FixtureKind.hpp"
#include "client/startup/Main.hpp"
#include "client/startup/Preloader.hpp"
#include "plime/PlimeFixture.hpp"
#include "plime/Singletons.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/EventGame.hpp"
#include "support/ScriptedPlayer.hpp"

namespace client {

/// The whole game from its preloader on the headless platform: the shell's fixture art first, then the fixture
/// day's rules, then the test fixtures and the shipped assets. Every mini-game of a day is the fixture kind's first
/// rule, and every error line fails the test.
struct ShellTest : plime::PlimeTest, headless::Stepping {
    ShellTest() : headless::Stepping(assetFolders()) {}

    static std::vector<std::string> assetFolders() {
        std::vector<std::string> folders{CLIENT_FIXTURES_DIR "/shell", CLIENT_FIXTURES_DIR "/fixture_day",
                                         CLIENT_FIXTURES_DIR};
        for (const std::string& shipped : headless::HeadlessPlatform::shippedAssets()) {
            folders.push_back(shipped);
        }
        return folders;
    }

    void SetUp() override {
        // Logging stays on, so that errors reach the watch.
        platform.system().setLaunchParameters({{"debug", "true"}});
        watchErrors(true);
    }
    void TearDown() override {
        watchErrors(false);
        plime::PlimeTest::TearDown();
    }
    void watchErrors(bool watch) {
        plime::CDebug::setErrorWatch(watch ? [](std::string_view line) { ADD_FAILURE() << line; }
                                           : std::function<void(std::string_view)>());
    }

    void launch() {
        CCtrlDay::setKinds([](std::string_view) { return std::make_shared<CCtrlFixture>("fixture_1"); });
        preloader = Preloader::start(runtime);
    }
    /// The program ends and starts again on the same device, save file included.
    void relaunch() {
        shutDown();
        watchErrors(true);
        launch();
    }
    void shutDown() {
        runtime.stage().removeChildren();
        preloader.reset();
        plime::Singletons::tearDown();
    }

    std::shared_ptr<CGame> game() const {
        const auto main = Main::g_main();
        return main ? main->game() : nullptr;
    }
    /// The splash is over and the menu is on the game, on its layer.
    bool reachMenu() {
        return runUntil([&] { return game() && game()->menu() && game()->menu()->parent() && !preloader->mc(); },
                        20000);
    }
    void openAgenda() { game()->menu()->dispatchEventWith(EventClient::SHOW_MENU_DAY); }
    void chooseDay(int index) {
        CEventWithParam chosen(plime::EventGame::PLAY_GAME, index);
        game()->menuDays()->dispatchEvent(chosen);
    }
    /// Through the instruction panel, then won by its button or lost by the clock, then the gauge.
    void playMiniGame(bool win) {
        ASSERT_TRUE(player.waitShown("start_panel"));
        // The panel takes taps from its frame 20.
        runFor(1000);
        player.tapAt({700, 384});
        ASSERT_TRUE(player.waitGone("start_panel"));
        if (win) {
            ASSERT_TRUE(player.tap("bt_win"));
        }
        ASSERT_TRUE(player.tap("bt_next"));
    }
    void playDay(bool win) {
        playMiniGame(true);
        playMiniGame(win);
        ASSERT_TRUE(player.waitFor("ending_buttons/bt_home"));
        // The buttons answer once the panel has come in.
        runFor(1000);
    }

    std::shared_ptr<Preloader> preloader;
    headless::ScriptedPlayer player{*this};
};

} // namespace client
