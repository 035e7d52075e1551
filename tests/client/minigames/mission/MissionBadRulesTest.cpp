/*
 * Feeds the mission five rules that can't be played and checks that each is refused. ruleLess
 * writes a rule's XML with one thing left out or changed, the fixture loads all five from one set
 * of folders, and each test case starts one by its id. The text paired with the id is what the
 * logged error must name.
 */
#include <gtest/gtest.h>

#include "client/minigames/mission/MissionFixture.hpp"

namespace client {
namespace {

/// A rule of four circles that can be played, less what `drop` names, with `extra` added to its variables.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {},
                     const std::string& item = "j1_2") {
    std::string variables;
    // nbCircle is not in this list: a rule has it only through `extra`, which is how no_count
    // comes to lack it.
    for (const char* name :
         {"time=\"20\"", "textInstruction=\"MJ_MISSION_INSTRUCTIONS\"", "timeSwitch=\"0.5\"", "timeAccelerate=\"0.05\"",
          "nbItemsTouch=\"2\"", "itemTouch=\"j1_1\"", "timeMalus=\"2\"", "coefPoint=\"100\"", "pointMax=\"4000\""}) {
        // `drop` is matched as a prefix, so "timeMalus" removes one variable, but "time" would
        // also remove timeSwitch, timeAccelerate and timeMalus. The test for an empty `drop` is
        // needed because an empty prefix matches every name and would remove them all.
        if (drop.empty() || std::string(name).rfind(drop, 0) != 0) {
            variables += std::string("<variable ") + name + "/>";
        }
    }
    std::string patterns;
    for (int circle = 1; circle <= 4; ++circle) {
        // "circle 3" matches no variable name and "timeMalus" no circle, so one argument can serve
        // both loops.
        if (drop != "circle " + std::to_string(circle)) {
            patterns += "<pattern circle=\"" + std::to_string(circle) + "\" list=\"j1_1;" + item + ";j1_3\"/>";
        }
    }
    return "<rule id=\"" + id + "\" gauge=\"true\" maxPoint=\"4000\"><variables>" + variables + extra +
           "</variables><patterns>" + patterns + "</patterns></rule>";
}

struct MissionBadRulesTest : MissionTest, ::testing::WithParamInterface<BadRule> {
    MissionBadRulesTest()
        : MissionTest(foldersWithRules("mission", "mj_mission.clips",
                                       ruleLess("no_malus", "timeMalus", R"(<variable nbCircle="4"/>)") +
                                           ruleLess("no_count", "") +
                                           ruleLess("six_circles", "", R"(<variable nbCircle="6"/>)") +
                                           ruleLess("no_circle_3", "circle 3", R"(<variable nbCircle="4"/>)") +
                                           ruleLess("unknown_item", "", R"(<variable nbCircle="4"/>)", "j1_9"))) {}
};

// Such a rule is logged as an error naming what it lacks, and left as a quit is, before anything shows.
TEST_P(MissionBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
    // The warning is the first thing a playable mission shows after its intro, so its absence
    // shows that the game never got that far.
    EXPECT_FALSE(player.find("warning_anim"));
}

INSTANTIATE_TEST_SUITE_P(Rules, MissionBadRulesTest,
                         ::testing::Values(BadRule{"no_malus", "timeMalus"}, BadRule{"no_count", "nbCircle"},
                                           BadRule{"six_circles", "nbCircle is 6"}, BadRule{"no_circle_3", "circle 3"},
                                           BadRule{"unknown_item", "j1_9"}));

} // namespace
} // namespace client
