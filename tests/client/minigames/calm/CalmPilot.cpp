/*
 * Plays the calm game by watching the circle's scale and switching one input, finger or breath, on
 * and off. takeParts has to run before any steering, since scale() reads the circle it finds, and
 * breatheToPlay decides which input grow() drives.
 */
#include "client/minigames/calm/CalmPilot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/Timed.hpp"

namespace client {
namespace {

constexpr platform::Milliseconds QUESTION_LIMIT = 15000;

} // namespace

void CalmPilot::win() {
    // With a microphone the game asks first; without one it goes straight to its instructions.
    ASSERT_TRUE(m_world.runUntil([&] { return m_player.find("mic_popup/popup") || m_player.find("start_panel"); },
                                 QUESTION_LIMIT));
    ended();
    if (m_player.find("mic_popup/popup")) {
        ASSERT_NO_FATAL_FAILURE(answer("bt_2"));
        breatheToPlay();
    }
    ASSERT_NO_FATAL_FAILURE(reachPlay());
    ASSERT_TRUE(steerInto(BAND_LOW, BAND_HIGH));
    // `done` never holds, so this succeeds only when the game ends within the default 30 s.
    ASSERT_TRUE(steerUntil(BAND_LOW, BAND_HIGH, [] { return false; }));
    letGo();
}

// Only taps the button: after "bt_2", the yes, the caller still has to call breatheToPlay.
void CalmPilot::answer(const char* button) {
    ASSERT_TRUE(m_player.waitShown("mic_popup/popup", QUESTION_LIMIT));
    const auto popup = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("mic_popup"));
    ASSERT_TRUE(m_world.runUntil([&] { return popup->currentFrame() == OPEN_FRAME; }));
    ASSERT_TRUE(m_player.tap(std::string("mic_popup/") + button));
    ASSERT_TRUE(m_player.waitGone("mic_popup/popup"));
}

void CalmPilot::reachPlay() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    ASSERT_NO_FATAL_FAILURE(takeParts());
}

// The pointers are kept, so the scale and the heart's states can still be read once the game has
// left the screen.
void CalmPilot::takeParts() {
    m_circle = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("indicator_cont/indicator"));
    ASSERT_TRUE(m_circle);
    m_heart = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("character"));
    ASSERT_TRUE(m_heart);
}

void CalmPilot::grow(bool on) {
    auto& platform = m_world.platform;
    if (m_microphone) {
        platform.microphone().setLevels(headless::Timed<double>(on ? BREATH : 0.0));
        return;
    }
    // Steering calls this over and over, so a finger already in the wanted state sends no second
    // touch event.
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

bool CalmPilot::steerUntil(double low, double high, const std::function<bool()>& done, platform::Milliseconds limit) {
    return m_world.runUntil(
        [&] {
            // Between the two bounds the input stays as it was. With 0.40 and 0.44, a circle at
            // 0.39 grows until it passes 0.44, then shrinks until it is under 0.40.
            if (scale() < low) {
                grow(true);
            } else if (scale() > high) {
                grow(false);
            }
            return ended() || done();
        },
        limit);
}

void CalmPilot::steer(double low, double high, platform::Milliseconds ms) {
    const platform::Milliseconds until = m_world.platform.clock().now() + ms;
    // The extra second lets the clock condition come true before the limit does.
    steerUntil(
        low, high, [&] { return m_world.platform.clock().now() >= until; }, ms + 1000);
}

bool CalmPilot::steerInto(double low, double high) {
    return m_world.runUntil([&] {
        const double now = scale();
        // Aims at the middle, 0.42 for 0.40 to 0.44, from either side. The input is left as last
        // set, so the caller has to steer on or let go.
        grow(now < (low + high) / 2);
        return now >= low && now <= high;
    });
}

} // namespace client
