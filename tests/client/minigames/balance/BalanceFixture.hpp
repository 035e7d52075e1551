#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "client/minigames/common/KindTest.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "support/Timed.hpp"

namespace client {

/// The balance game as the day plays it: the real controller, the shipped rules and libraries, and a device that
/// tilts, on the virtual clock. Readings come every 50 ms once the instructions end.
struct BalanceTest : KindTest<CBalanceRulesData> {
    BalanceTest() : KindTest("balance") {}
    explicit BalanceTest(const std::vector<std::string>& folders) : KindTest("balance", folders) {}

    static constexpr double READING_MS = 50;
    static constexpr double PICK_LEFT = -350;
    static constexpr double PICK_RIGHT = 360;

    /// A level device: a reading with an angle of 90 degrees and no sideways pull.
    void holdStill() { player.tilt(0, 1); }
    /// A reading whose angle is `degrees` (0 to 180): the character moves by -cos(degrees) x speed a reading.
    void holdAngle(double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        player.tilt(std::cos(radians), std::sin(radians));
    }
    /// Readings of these angles, one a reading from the next on, the last one held. The test runs by whole
    /// readings, so that it stands on a reading's time.
    void angleEachReading(const std::vector<double>& degrees) {
        std::vector<headless::Timed<platform::Acceleration>::Change> changes;
        // Half a reading early, so that each reading meets the next angle.
        const double first = platform.clock().now() + READING_MS / 2;
        for (std::size_t i = 0; i < degrees.size(); ++i) {
            const double radians = degrees[i] * std::numbers::pi / 180;
            changes.push_back(
                {first + READING_MS * static_cast<double>(i), {std::cos(radians), std::sin(radians), -1}});
        }
        platform.tilt().setReadings(headless::Timed<platform::Acceleration>(std::move(changes)));
    }

    /// Plays `id` on a device with an accelerometer held level, through the instructions, to the time of a
    /// reading with the plank level again.
    void reachPlay(const std::string& id) {
        platform.tilt().setSupported(true);
        holdStill();
        play(id);
        ASSERT_NO_FATAL_FAILURE(skipPanel());
        m_plank = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("balance"));
        ASSERT_TRUE(m_plank);
        m_character = m_plank->child<runtime::MovieClip>("player");
        m_item1 = m_plank->child<runtime::MovieClip>("props_1");
        m_item2 = m_plank->child<runtime::MovieClip>("props_2");
        // The readings start as the panel leaves; then a degree's nudge shows when a reading comes.
        runFor(10 * READING_MS);
        holdAngle(91);
        ASSERT_TRUE(runUntil([&] { return std::abs(m_plank->rotation() - 1) < 1e-9; }, 1000));
        holdStill();
        runFor(READING_MS);
    }

    const std::shared_ptr<runtime::MovieClip>& plank() const { return m_plank; }
    const std::shared_ptr<runtime::MovieClip>& character() const { return m_character; }
    double position() const { return m_character->x(); }
    bool shown(const char* heart) const { return m_character->child(heart)->visible(); }
    bool leftItemShown() const { return m_item1->visible(); }
    bool rightItemShown() const { return m_item2->visible(); }

    /// Slides the character until it picks the item that waits, then holds the device level. The reading's angle
    /// is `away` degrees off level, which sets the pace; the side follows from the item that waits.
    void pickNext(double away = 30) {
        const bool left = leftItemShown();
        holdAngle(left ? 90 - away : 90 + away);
        ASSERT_TRUE(runUntil([&] { return left ? !leftItemShown() : !rightItemShown(); }, 5000))
            << "no pick at " << position();
        holdStill();
        runFor(2 * READING_MS);
    }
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
    std::int32_t budget() const { return rule->intVariable("time"); }

private:
    std::shared_ptr<runtime::MovieClip> m_plank;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::shared_ptr<runtime::MovieClip> m_item1;
    std::shared_ptr<runtime::MovieClip> m_item2;
};

} // namespace client
