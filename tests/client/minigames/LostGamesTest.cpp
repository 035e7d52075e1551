#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>
#include <string>
#include <vector>

#include "client/config/Settings.hpp"
#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/common/Pilot.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "runtime/events/Event.hpp"
#include "support/TextOverflow.hpp"

// Every shipped rule lost, in each language, with nothing missing and no text passing its field: what a player who
// loses sees of each game, its lose cinematic and its score gauge.
namespace client {
namespace {

struct LostGame {
    std::string rule;
    std::string day;
    std::string lang;
};

void PrintTo(const LostGame& game, std::ostream* out) {
    *out << game.rule << " in " << game.lang;
}

std::string kindOf(const std::string& rule) {
    return rule.substr(0, rule.find_last_of('_'));
}

/// Each rule of the nine days, in each language.
std::vector<LostGame> shippedRules() {
    pugi::xml_document days;
    const std::string path = headless::HeadlessPlatform::shippedAssets().front() + "/MJ/gameRules.xml";
    EXPECT_TRUE(days.load_file(path.c_str())) << path;
    std::vector<LostGame> games;
    for (const char* lang : {"fr", "en"}) {
        for (const auto& day : days.child("data").child("rules").child("days").children("day")) {
            for (const auto& game : day.child("listMJ").children("mj")) {
                games.push_back({game.attribute("id").value(), day.attribute("id").value(), lang});
            }
        }
    }
    return games;
}

struct LostGameTest : KindTest<CCommonRulesData>, ::testing::WithParamInterface<LostGame> {
    static constexpr double PAINT_SCALE = 0.1;

    LostGameTest() : KindTest(kindOf(GetParam().rule)) {}

    void SetUp() override {
        // Nobody looks at these screens: painting them small keeps the run short.
        platform.screen().setScale(PAINT_SCALE);
        // Calm asks nothing and goes by touch; balance is held level.
        platform.microphone().setAvailable(false);
        platform.tilt().setSupported(true);
        player.tilt(0, 1);
        KindTest::SetUp();
        plime::Factory::getSingleton<Settings>("Settings")->LANG = GetParam().lang;
        loadDictionary(GetParam().lang);
        // The game is one of its day's, as the alarm clock needs.
        pugi::xml_document days;
        ASSERT_TRUE(days.load_string(platform.files().readAsset("MJ/gameRules.xml").c_str()));
        CGameRulesManager::getInstance().initRules(days.document_element());
        CCtrlMyData::getInstance().setCurrentDay(GetParam().day);
        runtime.stage().addEventListener(runtime::event::ENTER_FRAME, m_watch, [this](runtime::Event&) {
            for (std::string& text : headless::overflowingTexts(runtime.stage())) {
                overflowing.insert(std::move(text));
            }
        });
    }

    std::set<std::string> overflowing;

private:
    runtime::Object m_watch;
};

TEST_P(LostGameTest, LosesWithEveryTextInItsField) {
    const std::string& id = GetParam().rule;
    const std::string kind = kindOf(id);
    play(id);
    const auto pilot = makePilot(kind, *this, player, controller);
    ASSERT_TRUE(pilot) << "no pilot for " << kind;
    ASSERT_NO_FATAL_FAILURE(pilot->lose());
    EXPECT_FALSE(CScoreClient::getInstance().win);
    if (controller->ruleMJ()->gauge) {
        ASSERT_TRUE(player.tap("bt_next", Pilot::CLOCK_LIMIT));
    }
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, Pilot::CLOCK_LIMIT));
    EXPECT_EQ(sent, std::vector<std::string>{EventClient::NEXT_GAME});
    EXPECT_EQ(overflowing, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shipped, LostGameTest, ::testing::ValuesIn(shippedRules()),
                         [](const ::testing::TestParamInfo<LostGame>& game) {
                             return game.param.rule + "_" + game.param.lang;
                         });

} // namespace
} // namespace client
