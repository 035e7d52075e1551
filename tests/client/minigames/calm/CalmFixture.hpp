#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/config/Settings.hpp"
#include "client/minigames/calm/CalmPilot.hpp"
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

    static constexpr runtime::Point HOLD = CalmPilot::HOLD;
    static constexpr int OPEN_FRAME = CalmPilot::OPEN_FRAME;

    void withMicrophone() {
        platform.microphone().setAvailable(true);
        plime::Factory::getSingleton<Settings>("Settings")->MICROPHONE = true;
    }
    void play(const std::string& id) {
        KindTest::play(id);
        m_pilot = std::make_unique<CalmPilot>(*this, player, controller);
    }
    CalmPilot& pilot() { return *m_pilot; }
    void answer(const char* button) { pilot().answer(button); }
    /// Plays the rule to its first moment of play, answering yes to the microphone when `byBreath`.
    void playBy(const std::string& id, bool byBreath) {
        if (byBreath) {
            withMicrophone();
        }
        play(id);
        if (byBreath) {
            ASSERT_NO_FATAL_FAILURE(answer("bt_2"));
            pilot().breatheToPlay();
        }
        ASSERT_NO_FATAL_FAILURE(reachPlay());
    }
    void reachPlay() { pilot().reachPlay(); }
    void takeParts() { pilot().takeParts(); }
    double scale() { return pilot().scale(); }
    const std::shared_ptr<runtime::MovieClip>& circle() { return pilot().circle(); }
    void grow(bool on) { pilot().grow(on); }
    void breatheToPlay() { pilot().breatheToPlay(); }
    bool steerUntil(double low, double high, const std::function<bool()>& done, platform::Milliseconds limit = 30000) {
        return pilot().steerUntil(low, high, done, limit);
    }
    void steer(double low, double high, platform::Milliseconds ms) { pilot().steer(low, high, ms); }
    bool steerInto(double low, double high) { return pilot().steerInto(low, high); }
    void letGo() { pilot().letGo(); }
    /// Steers in band 1 until the winning interval and gives the seconds left then, which the win scores.
    std::int32_t steerToTheWinningInterval() {
        EXPECT_TRUE(steerUntil(CalmPilot::BAND_LOW, CalmPilot::BAND_HIGH, [&] { return plays("BULLE_PHYSIC") > 0; }));
        return secondsLeft();
    }

    /// The state children of the heart that show, even once the game has left the screen.
    std::vector<std::string> statesShown() const {
        std::vector<std::string> shown;
        const auto& heart = m_pilot->heart();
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
    std::unique_ptr<CalmPilot> m_pilot;
};

} // namespace client
