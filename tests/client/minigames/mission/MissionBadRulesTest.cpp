#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "client/minigames/mission/MissionFixture.hpp"

namespace client {
namespace {

/// A rule of four circles that can be played, less what `drop` names, with `extra` added to its variables.
std::string rule(const std::string& id, const std::string& drop, const std::string& extra = {},
                 const std::string& item = "j1_2") {
    std::string variables;
    for (const char* name :
         {"time=\"20\"", "textInstruction=\"MJ_MISSION_INSTRUCTIONS\"", "timeSwitch=\"0.5\"", "timeAccelerate=\"0.05\"",
          "nbItemsTouch=\"2\"", "itemTouch=\"j1_1\"", "timeMalus=\"2\"", "coefPoint=\"100\"", "pointMax=\"4000\""}) {
        if (drop.empty() || std::string(name).rfind(drop, 0) != 0) {
            variables += std::string("<variable ") + name + "/>";
        }
    }
    std::string patterns;
    for (int circle = 1; circle <= 4; ++circle) {
        if (drop != "circle " + std::to_string(circle)) {
            patterns += "<pattern circle=\"" + std::to_string(circle) + "\" list=\"j1_1;" + item + ";j1_3\"/>";
        }
    }
    return "<rule id=\"" + id + "\" gauge=\"true\" maxPoint=\"4000\"><variables>" + variables + extra +
           "</variables><patterns>" + patterns + "</patterns></rule>";
}

/// Rules that cannot be played, in a folder that comes before the shipped assets.
std::vector<std::string> foldersWithBadRules() {
    // One folder a process: the cases run side by side, and one must not read another's file half written.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("mission_bad_rules_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "MJ" / "mission");
    std::ofstream(folder / "MJ" / "mission" / "rules.xml")
        << "<data><rules><common game_swf=\"mj_mission.clips\"/>"
        << rule("no_malus", "timeMalus", "<variable nbCircle=\"4\"/>") << rule("no_count", "")
        << rule("six_circles", "", "<variable nbCircle=\"6\"/>")
        << rule("no_circle_3", "circle 3", "<variable nbCircle=\"4\"/>")
        << rule("unknown_item", "", "<variable nbCircle=\"4\"/>", "j1_9") << "</rules></data>";
    return {folder.string()};
}

struct BadRule {
    const char* id;
    const char* named;
};

void PrintTo(const BadRule& bad, std::ostream* out) {
    *out << bad.id;
}

struct MissionBadRulesTest : MissionTest, ::testing::WithParamInterface<BadRule> {
    MissionBadRulesTest() : MissionTest(foldersWithBadRules()) {}
};

// Such a rule is logged as an error naming what it lacks, and left as a quit is, before anything shows.
TEST_P(MissionBadRulesTest, IsLoggedAndLeftAsAQuit) {
    std::vector<std::string> errors;
    plime::CDebug::setErrorWatch([&](std::string_view line) { errors.emplace_back(line); });
    play(GetParam().id);
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 5000));
    EXPECT_EQ(sent, std::vector<std::string>{plime::EventGame::CLOSE_GAME});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(GetParam().named), std::string::npos) << errors.front();
    runFor(2000);
    EXPECT_FALSE(player.find("warning_anim"));
    EXPECT_FALSE(ended);
}

INSTANTIATE_TEST_SUITE_P(Rules, MissionBadRulesTest,
                         ::testing::Values(BadRule{"no_malus", "timeMalus"}, BadRule{"no_count", "nbCircle"},
                                           BadRule{"six_circles", "nbCircle is 6"}, BadRule{"no_circle_3", "circle 3"},
                                           BadRule{"unknown_item", "j1_9"}));

} // namespace
} // namespace client
