#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/minigames/balance/BalancePilot.hpp"
#include "client/minigames/common/KindTest.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The balance game as the day plays it: the real controller, the shipped rules and libraries, and a device that
/// tilts, on the virtual clock. Readings come every 50 ms once the instructions end.
struct BalanceTest : KindTest<CBalanceRulesData> {
    BalanceTest() : KindTest("balance") {}
    explicit BalanceTest(const std::vector<std::string>& folders) : KindTest("balance", folders) {}

    static constexpr double READING_MS = BalancePilot::READING_MS;
    static constexpr double PICK_LEFT = BalancePilot::PICK_LEFT;
    static constexpr double PICK_RIGHT = BalancePilot::PICK_RIGHT;

    void play(const std::string& id) {
        KindTest::play(id);
        m_pilot = std::make_unique<BalancePilot>(*this, player, controller);
    }
    BalancePilot& pilot() { return *m_pilot; }
    // Both lean the device before the game begins too.
    void holdStill() { player.tilt(0, 1); }
    void holdAngle(double degrees) { BalancePilot::holdAngle(player, degrees); }
    void angleEachReading(const std::vector<double>& degrees) { pilot().angleEachReading(degrees); }

    /// Plays `id` on a device with an accelerometer held level, through the instructions, to the time of a
    /// reading with the plank level again.
    void reachPlay(const std::string& id) {
        platform.tilt().setSupported(true);
        holdStill();
        play(id);
        ASSERT_NO_FATAL_FAILURE(pilot().reachPlay());
    }

    const std::shared_ptr<runtime::MovieClip>& plank() { return pilot().plank(); }
    const std::shared_ptr<runtime::MovieClip>& character() { return pilot().character(); }
    double position() { return pilot().position(); }
    bool shown(const char* heart) { return character()->child(heart)->visible(); }
    bool leftItemShown() { return pilot().leftItemShown(); }
    bool rightItemShown() { return pilot().rightItemShown(); }
    void pickNext(double away = 30) { pilot().pickNext(away); }
    void pickTimes(int picks, double away = 30) {
        for (int pick = 0; pick < picks; ++pick) {
            ASSERT_NO_FATAL_FAILURE(pickNext(away));
        }
    }
    /// Tilts hard towards the nearer end and waits for the fall's slide to end the game.
    void fall() {
        holdAngle(position() < 0 ? 10 : 170);
        ASSERT_TRUE(runUntil([&] { return ended > 0; }, 5000)) << "no fall from " << position();
    }
    /// The game's own sounds playing now, cinematic cues and shared sounds aside.
    std::vector<std::string> gameSoundsPlaying() {
        return playingWithPrefix({"MUSIQUE_boucle_jeu_equilibre", "Jeu_equilibre", "COEUR_ANIM", "BANC_joueur"});
    }

private:
    std::unique_ptr<BalancePilot> m_pilot;
};

} // namespace client
