#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/config/ConfigFixture.hpp"
#include "client/config/Constants.hpp"
#include "client/config/Settings.hpp"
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
    GameTest() : GameTest(assetFolders()) {}
    explicit GameTest(std::vector<std::string> folders) : headless::Stepping(std::move(folders)) {}

    static std::vector<std::string> assetFolders() {
        std::vector<std::string> folders{CLIENT_FIXTURES_DIR};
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
    void loadDictionary(const std::string& lang = "fr") {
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

    headless::ScriptedPlayer player{*this};
};

} // namespace client
