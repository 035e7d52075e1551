/*
 * Sets up a note game for tests and hands its moves to a NotePilot. play starts the rule through
 * KindTest and then builds the pilot on that game's player and controller; the other helpers
 * forward to the pilot, so play has to come before them. Constants shared with the pilot are taken
 * from it, which keeps the two in step.
 */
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
#include "client/minigames/note/NotePilot.hpp"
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

    static constexpr int FULL_FRAME = NotePilot::FULL_FRAME;
    static constexpr runtime::Point FRIEND = NotePilot::FRIEND;
    static constexpr runtime::Point AWAY{600, 300};

    void play(const std::string& id) {
        // The base runs first because the pilot is built from the controller of the game it
        // starts. A second play replaces the pilot with one for the new game.
        KindTest::play(id);
        m_pilot = std::make_unique<NotePilot>(*this, player, controller);
    }
    NotePilot& pilot() { return *m_pilot; }
    void reachWriting() { pilot().reachWriting(); }
    bool instructionsOrWriting() { return pilot().instructionsOrWriting(); }
    void writeSheet() { pilot().writeSheet(); }
    std::optional<int> holdSheetAt(runtime::Point at) { return pilot().holdSheetAt(at); }
    bool dragSheet(runtime::Point to) { return pilot().dragSheet(to); }
    const std::shared_ptr<runtime::MovieClip>& notes() { return pilot().notes(); }
    const std::shared_ptr<runtime::MovieClip>& stock() { return pilot().stock(); }

    /// The game's own sounds still playing, cinematic cues and shared sounds aside.
    std::vector<std::string> gameSoundsPlaying() {
        // Sounds are matched by the start of their name. No prefix here begins another, so a
        // playing sound is listed once, and two sounds of the same name give two entries.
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

private:
    // Null until play has run, and pilot() dereferences it unchecked.
    std::unique_ptr<NotePilot> m_pilot;
};

} // namespace client
