#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/config/ConfigFixture.hpp"
#include "client/config/Constants.hpp"
#include "client/config/Settings.hpp"
#include "client/minigames/common/CGaugeScore.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/sound/CSoundManagerClient.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CWaiter.hpp"
#include "support/ScriptedPlayer.hpp"

namespace client {

/// The game's framework on the headless platform, with the test fixtures' assets before the shipped ones, the
/// layers in place and every error line a test failure.
struct GameTest : plime::PlimeTest, headless::Stepping {
    /// `folders` ahead of the fixtures' and the shipped assets, for a test that replaces a shipped file.
    explicit GameTest(const std::vector<std::string>& folders = {}) : headless::Stepping(withAssets(folders)) {}

    static std::vector<std::string> withAssets(std::vector<std::string> folders) {
        folders.push_back(CLIENT_FIXTURES_DIR);
        for (const std::string& shipped : headless::HeadlessPlatform::shippedAssets()) {
            folders.push_back(shipped);
        }
        return folders;
    }

    void SetUp() override {
        plime::Factory::registerPackage(ConfigPackage{});
        plime::CDebug::setLogMode(plime::CDebug::LOG_DETAIL);
        plime::CDebug::setErrorWatch([](std::string_view line) { ADD_FAILURE() << line; });
        auto& layers = plime::CLayerManager::getInstance();
        layers.setStage(runtime.stageShared());
        layers.addLayers({Constants::LAYER_BASE, Constants::LAYER_GAME, Constants::LAYER_GUI, Constants::LAYER_PAUSE,
                          Constants::LAYER_ACHIEV, Constants::LAYER_POPUP, Constants::LAYER_CONSOLE});
        plime::CWaiter::setScope(runtime.stageShared());
        CSoundManagerClient::getInstance();
        CAudioManagerClient::applySettings();
        // The texts are in place as after start-up, so that a key missing from them fails the test.
        loadDictionary();
    }
    void TearDown() override {
        plime::CDebug::setErrorWatch(nullptr);
        plime::PlimeTest::TearDown();
    }

    /// Loads files as start-up does and waits for them; a file that fails is a test failure.
    void load(const std::vector<std::string>& paths) {
        auto& resources = plime::CResourceManager::getInstance();
        int left = static_cast<int>(paths.size());
        for (const std::string& path : paths) {
            resources.load(path, "current_domain", [&, path](const plime::CResourceObject& record) {
                --left;
                EXPECT_TRUE(record.success) << path;
            });
        }
        ASSERT_TRUE(runUntil([&] { return left == 0; }));
    }
    /// The dictionary of the settings' language, as start-up gives it.
    void loadDictionary() { loadDictionary(plime::Factory::getSingleton<Settings>("Settings")->LANG); }
    void loadDictionary(const std::string& lang) {
        auto& resources = plime::CResourceManager::getInstance();
        bool done = false;
        const std::string id = resources.load("i18n/" + lang + "/i18n.xml", "current_domain",
                                              [&](const plime::CResourceObject&) { done = true; });
        ASSERT_TRUE(runUntil([&] { return done; }));
        const auto loader = resources.getLoader(id);
        ASSERT_TRUE(loader && loader->data);
        plime::CDictionaryManager::getInstance().addContent(*loader->data, plime::CDictionaryManager::CONTENT_XML,
                                                            plime::PlimSettings::DICO_COMMON + lang);
    }

    /// What a day gives its mini-games before they start: scores at 0, the shipped balance steps and scale.
    static void startDay() {
        auto& score = CScoreClient::getInstance();
        score.resetScoreDay();
        CVariablesBalance steps;
        steps.arrayStep = {750, 1500, 3000, 7000, 10000, -1};
        steps.arrayCoef = {3, 2, 1, 0.5, 0.25, 0};
        score.variablesBalance = steps;
        CGaugeScore::SCORE_MAX_BY_CAT = 10000;
    }

    headless::ScriptedPlayer player{*this};
};

} // namespace client
