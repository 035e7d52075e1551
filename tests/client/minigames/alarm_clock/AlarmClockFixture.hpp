#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/CMiniGameKinds.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The alarm clock as a day plays it: the real controller, built by its kind id, with the shipped rules, libraries
/// and day rules, started from inside its "initialised" as the day does. It records what the controller sends.
struct AlarmClockTest : GameTest {
    static constexpr double PICTURE_SCALE = 0.25;

    AlarmClockTest() = default;
    explicit AlarmClockTest(const std::vector<std::string>& folders) : GameTest(folders) {}

    void SetUp() override {
        GameTest::SetUp();
        // Small pictures paint fast and still tell one organ from another.
        platform.screen().setScale(PICTURE_SCALE);
        plime::Factory::getSingleton<Settings>("Settings")->LANG = "fr";
        loadDictionary("fr");
        load({"sound/sound_common.clips"});
        pugi::xml_document rules;
        ASSERT_TRUE(rules.load_string(platform.files().readAsset("MJ/gameRules.xml").c_str()));
        CGameRulesManager::getInstance().initRules(rules.document_element());
        CScoreClient::getInstance().resetScoreDay();
    }

    void play(int day) {
        CCtrlMyData::getInstance().setCurrentDay("day_" + std::to_string(day));
        controller = CMiniGameKinds::make("alarm_clock");
        ASSERT_TRUE(controller);
        for (const char* type : {EventClient::NEXT_GAME, plime::EventGame::REPLAY_GAME, plime::EventGame::CLOSE_GAME}) {
            controller->addEventListener(type, *controller, [this, type](runtime::Event&) { sent.push_back(type); });
        }
        controller->addEventListener(plime::EventGame::INITIALISED, *controller, [this](runtime::Event&) {
            sent.push_back(plime::EventGame::INITIALISED);
            plime::CLayerManager::getInstance().addChild(controller, Constants::LAYER_GAME);
            controller->start();
        });
        controller->init("alarm_clock", "alarm_clock_" + std::to_string(day));
    }
    /// Ends the instruction panel by a tap, as soon as it takes one.
    void skipPanel() {
        ASSERT_TRUE(player.waitShown("start_panel"));
        runFor(1000);
        player.tapAt({700, 384});
        ASSERT_TRUE(player.waitGone("start_panel"));
    }
    std::shared_ptr<runtime::MovieClip> dial() const {
        return std::dynamic_pointer_cast<runtime::MovieClip>(player.find("alarm_clock_anime"));
    }
    std::shared_ptr<runtime::MovieClip> inDial(const std::string& name) const {
        return dial()->child<runtime::MovieClip>("reveil")->child<runtime::MovieClip>(name);
    }
    /// Puts a finger on the clock and lifts it, a tap, once the needle is under a label that `wanted` accepts.
    bool stopWhen(const std::function<bool(const std::string&)>& wanted) {
        const auto finger = player.press("alarm_clock_anime");
        if (!finger) {
            return false;
        }
        const bool found = runUntil([&] { return wanted(dial()->currentLabel()); });
        player.release(*finger);
        return found;
    }
    bool stopAt(const std::string& label) {
        return stopWhen([&](const std::string& under) { return under == label; });
    }
    /// Whether the needle moves over `ms`.
    bool needleMoves(platform::Milliseconds ms = 500) {
        const int before = dial()->currentFrame();
        runFor(ms);
        return dial()->currentFrame() != before;
    }
    /// Plays of the sound begun since the last `forgetSounds`; a pause and resume, which plays on from where it was,
    /// is not another.
    int plays(const std::string& name) {
        const auto& all = platform.audio().plays();
        return static_cast<int>(
            std::count_if(all.begin() + static_cast<std::ptrdiff_t>(soundsFrom), all.end(),
                          [&](const auto& play) { return play.name == name && play.pass == 0 && play.from == 0; }));
    }
    void forgetSounds() { soundsFrom = platform.audio().plays().size(); }
    bool playing(const std::string& name) {
        const auto now = platform.audio().playing();
        return std::any_of(now.begin(), now.end(), [&](const auto* play) { return play->name == name; });
    }
    /// The kind's own sounds still playing: the needle's, the zones', the organs' tunes and the endings'.
    std::vector<std::string> kindSoundsPlaying() {
        std::vector<std::string> names;
        for (const auto* play : platform.audio().playing()) {
            if (play->name.starts_with("REVEIL") || play->name.starts_with("AIGUILLE") ||
                play->name.starts_with("CINE_reveil")) {
                names.push_back(play->name);
            }
        }
        return names;
    }
    /// Disposes the controller as the day does; none of the kind's sounds, the organ's tune included, plays on.
    void disposeLeavingNoSound() {
        controller->dispose();
        runFor(100);
        EXPECT_EQ(kindSoundsPlaying(), std::vector<std::string>{});
    }
    bool ended() const { return !sent.empty() && sent.back() != plime::EventGame::INITIALISED; }
    static void hub(const char* type) { plime::CEventManager::getInstance().dispatchEventWith(type); }

    std::shared_ptr<CCtrlMJ> controller;
    std::vector<std::string> sent;
    std::size_t soundsFrom = 0;
};

} // namespace client
