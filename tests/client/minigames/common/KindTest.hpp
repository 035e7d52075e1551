#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/CMiniGameKinds.hpp"
#include "client/minigames/common/CCtrlMJ.hpp"
#include "client/rules/CCommonRulesData.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/PngFile.hpp"

namespace client {

/// A way out of the pause menu and what the controller sends for it.
struct Choice {
    const char* button;
    const char* sent;
};

inline void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.button;
}

/// The pause menu's two ways out of a game.
inline const auto MENU_CHOICES = ::testing::Values(Choice{"recommencer", plime::EventGame::REPLAY_GAME},
                                                   Choice{"retour", plime::EventGame::CLOSE_GAME});

/// One mini-game as a day plays it: the real controller of a kind, built by its id, with the shipped rules and
/// libraries, started from inside its "initialised" as the day does, on the virtual clock. It records what the
/// controller sends and how often its view ended. `Rules` is the kind's rule record.
template <class Rules>
struct KindTest : GameTest {
    static constexpr runtime::Point PANEL_TAP{700, 384};
    static constexpr double DESIGN_WIDTH = 1400;
    static constexpr int DESIGN_HEIGHT = 768;
    // The narrowest screen, 4:3, shows x 188 to 1212 of the design; the widest, 19.5:9, shows 132 more on each side.
    static constexpr double NARROW_LEFT = 188;
    static constexpr double NARROW_RIGHT = 1212;
    static constexpr int WIDE_WIDTH = 1664;

    explicit KindTest(std::string kind, const std::vector<std::string>& folders = {})
        : GameTest(folders), m_kind(std::move(kind)) {}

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

    /// Builds the controller of the rule `id` and starts it; `rule` is its record, or null when the shipped rules
    /// lack it.
    void play(const std::string& id) {
        rule = readRule(id);
        controller = CMiniGameKinds::make(m_kind);
        ASSERT_TRUE(controller);
        for (const char* type : {EventClient::NEXT_GAME, plime::EventGame::REPLAY_GAME, plime::EventGame::CLOSE_GAME}) {
            controller->addEventListener(type, *controller, [this, type](runtime::Event&) { sent.push_back(type); });
        }
        controller->addEventListener(plime::EventGame::INITIALISED, *controller, [this](runtime::Event&) {
            controller->view()->addEventListener(plime::EventGame::END_GAME, *controller,
                                                 [this](runtime::Event&) { ++ended; });
            plime::CLayerManager::getInstance().addChild(controller, Constants::LAYER_GAME);
            controller->start();
        });
        controller->init(m_kind, id);
    }
    std::shared_ptr<Rules> readRule(const std::string& id) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(platform.files().readAsset("MJ/" + m_kind + "/rules.xml").c_str()));
        const auto node = document.child("data").child("rules").find_child_by_attribute("rule", "id", id.c_str());
        return node ? std::make_shared<Rules>(node) : nullptr;
    }

    /// Ends the instruction panel by a tap as soon as it takes one (from its frame 20).
    void skipPanel(runtime::Point at = PANEL_TAP) {
        ASSERT_TRUE(player.waitShown("start_panel", 10000));
        runFor(1000);
        player.tapAt(at);
        ASSERT_TRUE(player.waitGone("start_panel"));
    }
    /// The seconds the played rule gives its game.
    std::int32_t budget() const { return rule->intVariable("time"); }
    /// Seconds left, as the HUD's bar shows them.
    std::int32_t secondsLeft() const {
        const auto bar = player.find("jauge_anime");
        EXPECT_TRUE(bar);
        return bar && rule ? static_cast<std::int32_t>(std::lround(bar->scaleX() * budget())) : -1;
    }
    /// After the game was left: past the whole of its time, its view did not end after all.
    void expectNoClockOutlivesTheGame() {
        runFor((budget() + 2) * 1000.0);
        EXPECT_EQ(ended, 0) << "no clock outlives the game";
    }

    /// How many plays of `name` are playing now.
    int playing(std::string_view name) {
        const auto now = platform.audio().playing();
        return static_cast<int>(
            std::count_if(now.begin(), now.end(), [&](const auto* play) { return play->name == name; }));
    }
    /// How many plays, over the whole test, had a name starting with `prefix`.
    int plays(std::string_view prefix) {
        const auto& all = platform.audio().plays();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& play) { return play.name.starts_with(prefix); }));
    }
    /// The sounds playing now whose names start with one of `prefixes`: the kind's own, for a test that no sound
    /// outlives its game.
    std::vector<std::string> playingWithPrefix(std::initializer_list<std::string_view> prefixes) {
        std::vector<std::string> names;
        for (const auto* play : platform.audio().playing()) {
            if (std::any_of(prefixes.begin(), prefixes.end(),
                            [&](std::string_view prefix) { return play->name.starts_with(prefix); })) {
                names.push_back(play->name);
            }
        }
        return names;
    }
    /// Each named object lies whole within the narrowest screen, top to bottom.
    void expectWithinNarrowScreen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const auto found = player.find(name);
            ASSERT_TRUE(found) << name;
            const runtime::Rect box = found->getBounds(&runtime.stage());
            EXPECT_GE(box.x, NARROW_LEFT) << name;
            EXPECT_LE(box.right(), NARROW_RIGHT) << name;
            EXPECT_GE(box.y, 0) << name;
            EXPECT_LE(box.bottom(), DESIGN_HEIGHT) << name;
        }
    }
    /// Leaves the game by the pause menu's `choice`: the controller sends what the choice sends, and the menu is
    /// gone.
    void leaveByMenu(const Choice& choice) {
        ASSERT_TRUE(player.tap("pause"));
        ASSERT_TRUE(player.tap(choice.button));
        ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 2000));
        EXPECT_EQ(sent, std::vector<std::string>{choice.sent});
        EXPECT_FALSE(player.find("MENU_PAUSE"));
    }

    /// Paints the stage as the narrowest and the widest screens show it, to `<name>_4x3.png` and
    /// `<name>_19.5x9.png` in a folder of the kind's under the test's scratch folder, for a person to look at.
    void renderScreens(const std::string& name) {
        const auto folder = std::filesystem::path(::testing::TempDir()) / (m_kind + "_renders");
        std::filesystem::create_directories(folder);
        const auto paint = [&](const std::string& screen, double left, int width) {
            const auto file = folder / (name + "_" + screen + ".png");
            headless::writePng(
                runtime.painter().render(runtime.stage(), runtime::Matrix::translation(-left, 0), width, DESIGN_HEIGHT),
                file.string());
            std::cout << "rendered " << file.string() << "\n";
        };
        paint("4x3", NARROW_LEFT, static_cast<int>(NARROW_RIGHT - NARROW_LEFT));
        paint("19.5x9", -(WIDE_WIDTH - DESIGN_WIDTH) / 2, WIDE_WIDTH);
    }

    static void hub(const char* type) { plime::CEventManager::getInstance().dispatchEventWith(type); }

    /// The device deactivates for a while and comes back. The pause menu must open only while the game runs; it
    /// is closed by "continuer".
    void deactivateAndBack(bool running) {
        hub(plime::EventGame::PAUSE_GAME);
        runFor(3000);
        hub(plime::EventGame::RESUME_GAME);
        runFor(100);
        EXPECT_EQ(static_cast<bool>(player.find("continuer")), running) << "the menu opens while the game runs";
        if (running) {
            ASSERT_TRUE(player.tap("continuer"));
            ASSERT_TRUE(player.waitGone("continuer"));
        }
    }
    /// Plays a game through its moments, from the first to `last`, by `reach`, deactivating after `at` as
    /// `deactivateAndBack` does; `running` says whether the game runs at a moment.
    template <class Moment, class Reach, class Running>
    void deactivateAt(Moment at, Moment last, Reach reach, Running running) {
        for (int step = 0; step <= static_cast<int>(last); ++step) {
            const auto moment = static_cast<Moment>(step);
            reach(moment);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            if (moment == at) {
                deactivateAndBack(running(moment));
            }
        }
    }

    /// Plays `id`, which cannot be played, and checks that one error names `named` and that the game leaves as a
    /// quit does before anything shows.
    void expectLeftAsAQuit(const std::string& id, const std::string& named) {
        std::vector<std::string> errors;
        plime::CDebug::setErrorWatch([&](std::string_view line) { errors.emplace_back(line); });
        play(id);
        ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 5000));
        plime::CDebug::setErrorWatch([](std::string_view line) { ADD_FAILURE() << line; });
        EXPECT_EQ(sent, std::vector<std::string>{plime::EventGame::CLOSE_GAME});
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_NE(errors.front().find(named), std::string::npos) << errors.front();
        runFor(2000);
        EXPECT_FALSE(player.find("start_panel"));
        EXPECT_EQ(ended, 0);
    }

    std::shared_ptr<CCtrlMJ> controller;
    std::shared_ptr<Rules> rule;
    std::vector<std::string> sent;
    int ended = 0;

private:
    std::string m_kind;
};

/// Rules files for a test of rules that cannot be played: a folder, to be put before the shipped assets, whose
/// `MJ/<kind>/rules.xml` holds `rules` with the kind's shipped game library.
inline std::vector<std::string> foldersWithRules(const std::string& kind, const std::string& gameLibrary,
                                                 const std::string& rules) {
    // One folder a kind and a process: the cases of several kinds run side by side.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / (kind + "_bad_rules_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "MJ" / kind);
    std::ofstream(folder / "MJ" / kind / "rules.xml")
        << "<data><rules><common game_swf=\"" << gameLibrary << "\"/>" << rules << "</rules></data>";
    return {folder.string()};
}

/// A rule element of `variables` (each `name="value"`) less the one named `drop`, with `extra` added.
inline std::string ruleWithout(const std::string& id, std::initializer_list<std::string_view> variables,
                               const std::string& drop, const std::string& extra = {}) {
    std::string lines;
    for (const std::string_view variable : variables) {
        if (drop.empty() || !variable.starts_with(drop + "=")) {
            lines += "<variable " + std::string(variable) + "/>";
        }
    }
    return "<rule id=\"" + id + "\" gauge=\"true\" maxPoint=\"3000\"><variables>" + lines + extra +
           "</variables></rule>";
}

/// A rule that cannot be played and what its error must name.
struct BadRule {
    const char* id;
    const char* named;
};

inline void PrintTo(const BadRule& bad, std::ostream* out) {
    *out << bad.id;
}

} // namespace client
