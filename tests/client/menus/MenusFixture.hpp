#pragma once

#include <any>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "client/GameFixture.hpp"
#include "client/config/CEventWithParam.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CSocialManager.hpp"
#include "runtime/events/Event.hpp"

namespace client {

/// The menus' world: the menu library, the shared sounds, the dictionary and the shipped game rules, with a save
/// given as the text the save file would hold.
struct MenusTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        plime::Factory::getSingleton<Settings>("Settings")->LANG = language();
        load({"sound/sound_common.clips", "menu/danse.clips", "menu/" + language() + "/menu.clips"});
        loadDictionary(language());
        pugi::xml_document rules;
        ASSERT_TRUE(rules.load_string(platform.files().readAsset("MJ/gameRules.xml").c_str()));
        CGameRulesManager::getInstance().initRules(rules.document_element());
    }

    virtual std::string language() const { return "fr"; }

    /// Restores a save whose "days" object is `days`, as start-up does.
    static void restore(const std::string& days) {
        const auto save = CSaveManager::parseSave(R"({"data": {"days": )" + days + "}}");
        ASSERT_TRUE(save);
        CSaveManager::getInstance().initDataPlayer(*save);
    }
    /// Days 1 to `last` ended with `stars` stars each, their organs unlocked when they have one.
    static std::string daysEnded(int last, int stars = 1) {
        std::string days = "{";
        for (int day = 1; day <= last; ++day) {
            const std::string id = "day_" + std::to_string(day);
            days += (day > 1 ? "," : "") + ("\"" + id + "\": {\"id\": \"" + id + "\", \"point\": 1000, \"stars\": ") +
                    std::to_string(stars) + ", \"organUnlock\": " + (stars > 0 ? "true" : "false") + "}";
        }
        return days + "}";
    }

    /// Logs in to the headless friends folder without a player's tap, so that no popup shows.
    void logIn() {
        CSocialManager::getInstance();
        platform.social().login(CFacebookManager::PERMISSIONS);
        runFor(200);
        ASSERT_TRUE(CFacebookManager::getInstance().checkLoggedInFacebook());
    }
    void logOut() {
        platform.social().logout();
        runFor(200);
    }

    /// Every event of these types that `source` sends, in order, with its data when it carries some.
    struct Heard {
        std::string type;
        std::any data;
    };
    void listen(runtime::EventDispatcher& source, const std::vector<const char*>& types) {
        for (const char* type : types) {
            source.addEventListener(type, source, [this](runtime::Event& event) {
                const auto* withParam = dynamic_cast<const CEventWithParam*>(&event);
                heard.push_back({event.type(), withParam ? withParam->data() : std::any()});
            });
        }
    }
    std::vector<std::string> heardTypes() const {
        std::vector<std::string> types;
        for (const auto& event : heard) {
            types.push_back(event.type);
        }
        return types;
    }

    /// Shows the design screen as a device of this width sees it, the stack centred as start-up does.
    void showAtWidth(int width) {
        // As the application object does at start-up; what is built afterwards lines up with these edges.
        Constants::setScreenEdges((1400 - width) / 2.0, (1400 + width) / 2.0);
        platform.screen().setSize({width, 768});
        plime::CLayerManager::getInstance().resize({(width - 1400) / 2.0, 0}, 1);
        runFor(200);
    }

    /// The plays of a library sound, by its name, in the order they began.
    std::vector<const headless::SoundPlay*> plays(const std::string& name) {
        std::vector<const headless::SoundPlay*> found;
        for (const auto& play : platform.audio().plays()) {
            if (play.name == name) {
                found.push_back(&play);
            }
        }
        return found;
    }

    std::vector<Heard> heard;
};

} // namespace client
