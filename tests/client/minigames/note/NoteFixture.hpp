#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/CMiniGameKinds.hpp"
#include "client/minigames/common/KindTest.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The note game as the day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's fingers, on the virtual clock.
struct NoteTest : KindTest<CNoteRulesData> {
    NoteTest() : KindTest("note") {}
    explicit NoteTest(const std::vector<std::string>& folders) : KindTest("note", folders) {}

    static constexpr int FULL_FRAME = 101;
    static constexpr runtime::Point FRIEND{1060, 420};
    static constexpr runtime::Point AWAY{600, 300};

    /// The instruction panel is up, or has already played out to a blank sheet.
    bool instructionsOrWriting() const {
        const auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("notes"));
        return player.find("start_panel") || (clip && clip->currentFrame() == 2);
    }
    /// Past the intro and the instructions, to a blank sheet and a running clock.
    void reachWriting() {
        ASSERT_TRUE(runUntil([&] { return instructionsOrWriting(); }));
        if (player.find("start_panel")) {
            // The panel takes taps from its frame 20.
            runFor(1000);
            player.tapAt({700, 384});
        }
        ASSERT_TRUE(player.waitGone("start_panel"));
        m_notes = std::dynamic_pointer_cast<runtime::MovieClip>(player.find("notes"));
        ASSERT_TRUE(m_notes);
        m_stock = m_notes->child<runtime::MovieClip>("sheets_stock");
        ASSERT_TRUE(runUntil([&] { return m_notes->currentFrame() == 2; }));
    }

    const std::shared_ptr<runtime::MovieClip>& notes() const { return m_notes; }
    const std::shared_ptr<runtime::MovieClip>& stock() const { return m_stock; }
    /// Taps the sheet as fast as a finger can, as often as a sheet needs, and waits for it on the stock.
    void writeSheet() {
        const int laid = plays("FEUILLE_pose_a_cote");
        const int perTap = 100 / rule->intVariable("nbTouchWriting");
        const int taps = (FULL_FRAME - 2 + perTap - 1) / perTap;
        for (int tap = 0; tap < taps; ++tap) {
            ASSERT_TRUE(player.tap("bt_tap"));
        }
        ASSERT_TRUE(runUntil([&] { return plays("FEUILLE_pose_a_cote") > laid; }, 5000)) << "the sheet is full";
        ASSERT_TRUE(runUntil([&] { return notes()->currentFrame() == 2; }, 2000)) << "the next sheet comes";
    }
    /// Grabs a sheet from the stock and holds it at `at`; the finger, still down.
    std::optional<int> holdSheetAt(runtime::Point at) {
        const auto finger = player.press("bt_slide");
        if (finger) {
            platform.input().after(0).touchMove(*finger, at.x, at.y);
            runFor(100);
        }
        return finger;
    }
    /// Drags a sheet from the stock to `to` and lifts the finger there.
    bool dragSheet(runtime::Point to) { return player.drag("bt_slide", to); }

    /// The game's own sounds still playing, cinematic cues and shared sounds aside.
    std::vector<std::string> gameSoundsPlaying() {
        std::vector<std::string> names;
        for (const auto* sound : platform.audio().playing()) {
            for (const char* prefix : {"FOND_STEREO", "CRAYON", "FEUILLE", "ESTOMAC", "INTESTIN", "CERVEAU"}) {
                if (sound->name.starts_with(prefix)) {
                    names.push_back(sound->name);
                }
            }
        }
        return names;
    }
    std::int32_t budget() const { return rule->intVariable("time"); }

private:
    std::shared_ptr<runtime::MovieClip> m_notes;
    std::shared_ptr<runtime::MovieClip> m_stock;
};

} // namespace client
