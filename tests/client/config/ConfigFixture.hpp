#pragma once

#include <string>
#include <vector>

#include "client/config/Console.hpp"
#include "client/config/Settings.hpp"
#include "plime/PlimeFixture.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/debug/CDebug.hpp"
#include "support/Stepping.hpp"

namespace client {

/// The game's two configuration aliases over the framework's.
struct ConfigPackage final : plime::MainPackage {
    ConfigPackage() {
        m_aliases.insert_or_assign("Settings", plime::ClassRef::of<Settings>());
        m_aliases.insert_or_assign("Console", plime::ClassRef::of<Console>());
    }
};

/// A run of the game's configuration on the headless platform, logging in detail as at start-up.
struct ConfigTest : plime::PlimeTest, headless::Stepping {
    void SetUp() override {
        plime::Factory::registerPackage(ConfigPackage{});
        plime::CDebug::setLogMode(plime::CDebug::LOG_DETAIL);
    }
    void TearDown() override {
        plime::CDebug::setLogMode(plime::CDebug::LOG_DETAIL);
        plime::PlimeTest::TearDown();
    }

    std::shared_ptr<Settings> settings() { return plime::Factory::getSingleton<Settings>("Settings"); }
    std::shared_ptr<Console> console() { return plime::Factory::getSingleton<Console>("Console"); }
    std::shared_ptr<Settings> parsed(const platform::LaunchParameters& vars) {
        auto made = settings();
        made->parseLaunchVars(&vars);
        return made;
    }
};

} // namespace client
