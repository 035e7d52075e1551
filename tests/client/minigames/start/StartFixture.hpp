#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/start/CGameplayStart.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The traffic light as the day plays it: the real controller, the shipped rules and libraries, and a scripted
/// player's finger, on the virtual clock.
struct StartTest : KindTest<CStartRulesData> {
    StartTest() : KindTest("start") {}
    explicit StartTest(const std::vector<std::string>& folders) : KindTest("start", folders) {}

    static constexpr runtime::Point TAP{700, 300};
    static constexpr int TICK = 200;

    std::shared_ptr<runtime::MovieClip> light() const {
        return std::dynamic_pointer_cast<runtime::MovieClip>(player.find("traffic_lights"));
    }
    bool green() const {
        const auto shown = light();
        return shown && shown->currentFrame() == CGameplayStart::FRAME_GREEN;
    }
    CGameplayStart& view() const { return static_cast<CGameplayStart&>(*controller->view()); }

    /// Past the intro and the instruction panel: the light cycles and the tap is armed.
    void reachPlay() { ASSERT_NO_FATAL_FAILURE(skipPanel()); }
    /// The same, whether the panel is still to come, up, or has already played out by itself.
    void reachPlayFromAnywhere() {
        ASSERT_TRUE(runUntil([&] { return player.find("start_panel") || view().playing(); }, 10000));
        if (!view().playing()) {
            ASSERT_NO_FATAL_FAILURE(skipPanel());
        }
    }
    /// Waits for the light to turn green, `greens` times over, then lets `ticks` ticks of that phase pass.
    void waitForGreen(int greens, int ticks) {
        for (int n = 0; n < greens; ++n) {
            if (n > 0) {
                ASSERT_TRUE(runUntil([&] { return !green(); }, 2000));
            }
            ASSERT_TRUE(runUntil([&] { return green(); }, 3000));
        }
        // The entry that turned it green counted its first tick at once; each later one comes 200 ms on.
        runFor((ticks - 1) * TICK + TICK / 4);
    }
    /// Waits for the score gauge and leaves it, so that the controller sends its last event.
    void leaveGauge() {
        ASSERT_TRUE(runUntil([&] { return ended > 0; }, 20000));
        ASSERT_TRUE(player.tap("bt_next", 30000));
        ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 3000));
    }
    /// The game's own sounds still playing: the town, the engine and the starts.
    std::vector<std::string> gameSoundsPlaying() { return playingWithPrefix({"BOUCLE_", "MOBILETTE_"}); }
    static const CScoreClient& score() { return CScoreClient::getInstance(); }
};

} // namespace client
