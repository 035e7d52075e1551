#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "client/minigames/note/NoteFixture.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/PngFile.hpp"

namespace client {
namespace {

constexpr double DESIGN_WIDTH = 1400;
constexpr int HEIGHT = 768;
// The narrowest screen shows x 188 to 1212 of the design; the widest, 19.5:9, shows 132 more on each side.
constexpr double NARROW_LEFT = 188;
constexpr double NARROW_RIGHT = 1212;
constexpr int WIDE_WIDTH = 1664;

struct NoteRenderTest : NoteTest, ::testing::WithParamInterface<const char*> {
    void render(const std::string& name, double left, int width) {
        const auto folder = std::filesystem::path(::testing::TempDir()) / "note_renders";
        std::filesystem::create_directories(folder);
        const auto file = folder / (std::string(GetParam()) + "_" + name + ".png");
        headless::writePng(
            runtime.painter().render(runtime.stage(), runtime::Matrix::translation(-left, 0), width, HEIGHT),
            file.string());
        std::cout << "rendered " << file.string() << "\n";
    }
};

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
    for (const char* name : {"bt_tap", "bt_slide", "drop_zone"}) {
        const runtime::Rect box = player.find(name)->getBounds(&runtime.stage());
        EXPECT_GE(box.x, NARROW_LEFT) << name;
        EXPECT_LE(box.right(), NARROW_RIGHT) << name;
        EXPECT_GE(box.y, 0) << name;
        EXPECT_LE(box.bottom(), HEIGHT) << name;
    }
    render("4x3", NARROW_LEFT, static_cast<int>(NARROW_RIGHT - NARROW_LEFT));
    render("19.5x9", -(WIDE_WIDTH - DESIGN_WIDTH) / 2, WIDE_WIDTH);
    player.release(*finger);
}

INSTANTIATE_TEST_SUITE_P(Rules, NoteRenderTest, ::testing::Values("note_1", "note_4", "note_7"));

} // namespace
} // namespace client
