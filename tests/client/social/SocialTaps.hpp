#pragma once

#include <gtest/gtest.h>

#include "support/ScriptedPlayer.hpp"

namespace client {

/// Logs in from the main menu's leaderboard button, as a logged-out player must, and closes the welcome.
inline void logInByTaps(headless::ScriptedPlayer& player) {
    // The buttons answer once their panel has come in.
    constexpr platform::Milliseconds SETTLE = 600;
    constexpr platform::Milliseconds ANSWERED = 1500;
    ASSERT_TRUE(player.tap("leader"));
    ASSERT_TRUE(player.waitFor("bt_fb_connect"));
    player.world().runFor(SETTLE);
    ASSERT_TRUE(player.tap("bt_fb_connect"));
    ASSERT_TRUE(player.waitFor("bt_valid"));
    player.world().runFor(SETTLE);
    ASSERT_TRUE(player.tap("bt_valid"));
    player.world().runFor(ANSWERED);
    ASSERT_TRUE(player.world().platform.social().isLoggedIn());
}

} // namespace client
