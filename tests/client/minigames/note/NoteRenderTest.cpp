#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "client/minigames/note/NoteFixture.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/PngFile.hpp"

namespace client {
namespace {

struct NoteRenderTest : NoteTest, ::testing::WithParamInterface<const char*> {};

// Mid-game, a sheet half written and another in the finger: all that is touched lies within the narrowest screen.
TEST_P(NoteRenderTest, WhatIsTouchedFitsTheNarrowestScreen) {
    play(GetParam());
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    ASSERT_NO_FATAL_FAILURE(writeSheet());
    ASSERT_NO_FATAL_FAILURE(writeSheet());
    ASSERT_TRUE(dragSheet(FRIEND));
    for (int tap = 0; tap < 6; ++tap) {
        ASSERT_TRUE(player.tap("bt_tap"));
    }
    const auto finger = holdSheetAt({820, 560});
    ASSERT_TRUE(finger);
    runFor(300);
    expectWithinNarrowScreen({"bt_tap", "bt_slide", "drop_zone"});
    renderScreens(GetParam());
    player.release(*finger);
}

INSTANTIATE_TEST_SUITE_P(Rules, NoteRenderTest, ::testing::Values("note_1", "note_4", "note_7"));

} // namespace
} // namespace client
