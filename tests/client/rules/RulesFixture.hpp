#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "client/config/ConfigFixture.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/text/CDictionaryManager.hpp"

namespace client {

/// The game's configuration with the shipped dictionary of `lang`, where every error logged fails the test unless
/// the test takes it with `takeErrors`.
struct RulesTest : ConfigTest {
    void SetUp() override {
        ConfigTest::SetUp();
        // The watch hears every error line and every text missing from the dictionary, which writes none.
        plime::CDebug::setErrorWatch([this](std::string_view line) { errors.emplace_back(line); });
        loadDictionary("en");
    }
    void TearDown() override {
        EXPECT_TRUE(errors.empty()) << "unexpected error: " << errors.front();
        plime::CDebug::setErrorWatch(nullptr);
        ConfigTest::TearDown();
    }

    void loadDictionary(const std::string& lang) {
        settings()->LANG = lang;
        plime::CDictionaryManager::getInstance().addContent(platform.files().readAsset("i18n/" + lang + "/i18n.xml"),
                                                            plime::CDictionaryManager::CONTENT_XML,
                                                            plime::PlimSettings::DICO_COMMON + lang);
    }
    /// A shipped XML file, or a text of one.
    pugi::xml_document asset(const std::string& path) { return parsed(platform.files().readAsset(path)); }
    static pugi::xml_document parsed(const std::string& text) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(text.c_str())) << text;
        return document;
    }
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> errors;
};

} // namespace client
