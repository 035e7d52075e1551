#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/config/Settings.hpp"
#include "client/minigames/common/KindTest.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/alias/Factory.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The calm game as the day plays it: the real controller, the shipped rules and libraries, the scripted player's
/// finger and breath, on the virtual clock. By default the device has no microphone, so the game plays by touch.
struct CalmTest : KindTest<CCalmRulesData> {
    CalmTest() : KindTest("calm") {}
    explicit CalmTest(const std::vector<std::string>& folders) : KindTest("calm", folders) {}

    /// Where a finger holds the touch surface: clear of the heart, the circle and the HUD.
    static constexpr runtime::Point HOLD{700, 700};
    static constexpr int FINGER = 7;
    static constexpr double BREATH = 40;
    static constexpr int OPEN_FRAME = 12;

    void withMicrophone() {
        platform.microphone().setAvailable(true);
        plime::Factory::getSingleton<Settings>("Settings")->MICROPHONE = true;
    }
    /// Answers the microphone question once it is open: its buttons listen from its open frame on.
    void answer(const char* button) {
        ASSERT_TRUE(player.waitShown("mic_popup/popup", 10000));
        const auto popup = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("mic_popup"));
        ASSERT_TRUE(runUntil([&] { return popup->currentFrame() == OPEN_FRAME; }));
        ASSERT_TRUE(player.tap(std::string("mic_popup/") + button));
        ASSERT_TRUE(player.waitGone("mic_popup/popup"));
    }
    /// Plays the rule to its first moment of play, answering yes to the microphone when `byBreath`.
    void playBy(const std::string& id, bool byBreath) {
        if (byBreath) {
            withMicrophone();
        }
        play(id);
        if (byBreath) {
            ASSERT_NO_FATAL_FAILURE(answer("bt_2"));
            breatheToPlay();
        }
        ASSERT_NO_FATAL_FAILURE(reachPlay());
    }
    /// Past the instructions, with the input armed and the clock running.
    void reachPlay() {
        ASSERT_NO_FATAL_FAILURE(skipPanel());
        ASSERT_NO_FATAL_FAILURE(takeParts());
    }
    /// Finds the circle and the heart.
    void takeParts() {
        m_circle = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("indicator_cont/indicator"));
        ASSERT_TRUE(m_circle);
        m_heart = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("character"));
        ASSERT_TRUE(m_heart);
    }
    double scale() const { return m_circle->scaleX(); }
    const std::shared_ptr<runtime::MovieClip>& circle() const { return m_circle; }

    /// Grows the circle (a finger down, or a breath in microphone mode) or lets it shrink.
    void grow(bool on) {
        if (m_microphone) {
            platform.microphone().setLevels(headless::Timed<double>(on ? BREATH : 0.0));
            return;
        }
        if (on == m_down) {
            return;
        }
        m_down = on;
        if (on) {
            platform.input().after(0).touchBegin(FINGER, HOLD.x, HOLD.y);
        } else {
            platform.input().after(0).touchEnd(FINGER, HOLD.x, HOLD.y);
        }
    }
    /// Plays by breath from now on rather than by touch.
    void breatheToPlay() { m_microphone = true; }
    /// Keeps the circle between `low` and `high`, as a player who watches it does, until `done` holds or the game
    /// ends; false when neither came within `limit`.
    bool steerUntil(double low, double high, const std::function<bool()>& done, platform::Milliseconds limit = 30000) {
        return runUntil(
            [&] {
                if (scale() < low) {
                    grow(true);
                } else if (scale() > high) {
                    grow(false);
                }
                return ended > 0 || done();
            },
            limit);
    }
    /// The same for `ms` at most.
    void steer(double low, double high, platform::Milliseconds ms) {
        const platform::Milliseconds until = platform.clock().now() + ms;
        steerUntil(
            low, high, [&] { return platform.clock().now() >= until; }, ms + 1000);
    }
    /// Steers into [low, high] and returns once the circle is there.
    bool steerInto(double low, double high) {
        return runUntil([&] {
            const double now = scale();
            grow(now < (low + high) / 2);
            return now >= low && now <= high;
        });
    }
    void letGo() { grow(false); }
    /// Steers in band 1 until the winning interval and gives the seconds left then, which the win scores.
    std::int32_t steerToTheWinningInterval() {
        EXPECT_TRUE(steerUntil(0.40, 0.44, [&] { return plays("BULLE_PHYSIC") > 0; }));
        return secondsLeft();
    }

    /// The state children of the heart that show, even once the game has left the screen.
    std::vector<std::string> statesShown() const {
        std::vector<std::string> shown;
        const auto& heart = m_heart;
        for (const char* suffix : {"", "_disco"}) {
            for (int state = 0; state <= 3; ++state) {
                const std::string name = "state_" + std::to_string(state) + suffix;
                if (heart->child(name)->visible()) {
                    shown.push_back(name);
                }
            }
        }
        return shown;
    }
    /// The game's own sounds still playing.
    std::vector<std::string> gameSoundsPlaying() {
        return playingWithPrefix({"MUSIQUE_boucle_jeu_Zen", "ANIM_", "GREEN_", "RED_"});
    }

private:
    std::shared_ptr<runtime::MovieClip> m_circle;
    std::shared_ptr<runtime::MovieClip> m_heart;
    bool m_down = false;
    bool m_microphone = false;
};

} // namespace client
