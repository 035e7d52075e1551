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
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The note game as the day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's fingers, on the virtual clock.
struct NoteTest : GameTest {
    NoteTest() = default;
    explicit NoteTest(std::vector<std::string> folders) : GameTest(std::move(folders)) {}

    static constexpr int FULL_FRAME = 101;
    static constexpr runtime::Point FRIEND{1060, 420};
    static constexpr runtime::Point AWAY{600, 300};

    void SetUp() override {
        GameTest::SetUp();
        load({"sound/sound_common.clips"});
        startDay();
    }
    void TearDown() override {
        if (controller) {
            controller->dispose();
        }
        GameTest::TearDown();
    }

    /// Builds the controller of `id`, starts it from inside "initialised" as the day does, and records what it and
    /// its view send.
    void play(const std::string& id) {
        rule = readRule(id);
        controller = CMiniGameKinds::make("note");
        ASSERT_TRUE(controller);
        for (const char* type : {EventClient::NEXT_GAME, plime::EventGame::REPLAY_GAME, plime::EventGame::CLOSE_GAME}) {
            controller->addEventListener(type, *controller, [this, type](runtime::Event&) { sent.push_back(type); });
        }
        controller->addEventListener(plime::EventGame::INITIALISED, *controller, [this](runtime::Event&) {
            controller->view()->addEventListener(plime::EventGame::END_GAME, *controller,
                                                 [this](runtime::Event&) { ended = true; });
            plime::CLayerManager::getInstance().addChild(controller, Constants::LAYER_GAME);
            controller->start();
        });
        controller->init("note", id);
    }
    std::shared_ptr<CNoteRulesData> readRule(const std::string& id) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(platform.files().readAsset("MJ/note/rules.xml").c_str()));
        const auto node = document.child("data").child("rules").find_child_by_attribute("rule", "id", id.c_str());
        return node ? std::make_shared<CNoteRulesData>(node) : nullptr;
    }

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
    int plays(const std::string& prefix) {
        int count = 0;
        for (const auto& play : platform.audio().plays()) {
            count += play.name.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }
    std::int32_t budget() const { return rule->intVariable("time"); }

    std::shared_ptr<CCtrlMJ> controller;
    std::shared_ptr<CNoteRulesData> rule;
    std::vector<std::string> sent;
    bool ended = false;

private:
    std::shared_ptr<runtime::MovieClip> m_notes;
    std::shared_ptr<runtime::MovieClip> m_stock;
};

} // namespace client
