/*
 * Drives the note game as a player would, by taps on the sheet and drags from the stock.
 * `reachWriting` must come first, since it finds the two clips that the later waits and `win`
 * read. Progress is measured by counting the sound of a laid sheet: the count is taken before the
 * taps, and the wait is for a higher one.
 */
#include "client/minigames/note/NotePilot.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace client {
namespace {

constexpr const char* SHEET_LAID = "FEUILLE_pose_a_cote";
constexpr int BLANK_FRAME = 2;

} // namespace

void NotePilot::win() {
    ASSERT_NO_FATAL_FAILURE(reachWriting());
    // The sheet writes itself at the clip's pace once tapped full: the last sheet is passed meanwhile.
    while (!ended()) {
        const int laid = plays(SHEET_LAID);
        tapSheetFull();
        // The stock's frame 1 is the empty stock, so there is a sheet to drag from frame 2 on.
        if (m_stock->currentFrame() > 1 && !ended()) {
            dragSheet(FRIEND);
        }
        ASSERT_NO_FATAL_FAILURE(waitSheetLaid(laid));
    }
}

bool NotePilot::instructionsOrWriting() const {
    const auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("notes"));
    return m_player.find("start_panel") || (clip && clip->currentFrame() == BLANK_FRAME);
}

void NotePilot::reachWriting() {
    ASSERT_TRUE(m_world.runUntil([&] { return instructionsOrWriting(); }));
    ended();
    if (m_player.find("start_panel")) {
        ASSERT_NO_FATAL_FAILURE(skipPanel());
    }
    m_notes = std::dynamic_pointer_cast<runtime::MovieClip>(m_player.find("notes"));
    ASSERT_TRUE(m_notes);
    m_stock = m_notes->child<runtime::MovieClip>("sheets_stock");
    ASSERT_TRUE(m_world.runUntil([&] { return m_notes->currentFrame() == BLANK_FRAME; }));
}

void NotePilot::writeSheet() {
    const int laid = plays(SHEET_LAID);
    tapSheetFull();
    waitSheetLaid(laid);
}

void NotePilot::tapSheetFull() {
    const int perTap = 100 / m_controller->ruleMJ()->intVariable("nbTouchWriting");
    // Rounded up, as a partial share still needs a tap: with 8 frames a tap, the 99 frames from 2
    // to 101 take (99 + 7) / 8 = 13 taps.
    const int taps = (FULL_FRAME - BLANK_FRAME + perTap - 1) / perTap;
    for (int tap = 0; tap < taps && !ended(); ++tap) {
        ASSERT_TRUE(m_player.tap("bt_tap"));
    }
}

void NotePilot::waitSheetLaid(int laid) {
    if (ended()) {
        return;
    }
    ASSERT_TRUE(m_world.runUntil([&] { return ended() || plays(SHEET_LAID) > laid; }, 5000)) << "the sheet is full";
    // The sound comes before the clip is blank again, and the next sheet's taps are counted from
    // the blank frame.
    ASSERT_TRUE(m_world.runUntil([&] { return ended() || m_notes->currentFrame() == BLANK_FRAME; }, 2000))
        << "the next sheet comes";
}

std::optional<int> NotePilot::holdSheetAt(runtime::Point at) {
    const auto finger = m_player.press("bt_slide");
    if (finger) {
        m_world.platform.input().after(0).touchMove(*finger, at.x, at.y);
        // Gives the game a few frames to follow the finger before the caller looks.
        m_world.runFor(100);
    }
    return finger;
}

int NotePilot::plays(std::string_view prefix) const {
    const auto& all = m_world.platform.audio().plays();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const auto& play) { return play.name.starts_with(prefix); }));
}

} // namespace client
