#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "client/minigames/miam/MiamFixture.hpp"
#include "plime/debug/CDebug.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added.
std::string rule(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    std::string variables;
    for (const char* name : {"time=\"15\"", "textInstruction=\"MJ_TRACER_INSTRUCTIONS\"", "sizeLine=\"20\"",
                             "pointBySecondPhysic=\"202\"", "pointMaxPhysic=\"3000\"", "touchPerfect=\"200\"",
                             "coefPointMental=\"9000\"", "pointMaxMental=\"3000\"", "objTouchGood=\"0\""}) {
        if (drop.empty() || std::string(name).rfind(drop, 0) != 0) {
            variables += std::string("<variable ") + name + "/>";
        }
    }
    return "<rule id=\"" + id + "\" gauge=\"true\" maxPoint=\"3000\"><variables>" + variables + extra +
           "</variables></rule>";
}

std::vector<std::string> foldersWithBadRules() {
    // One folder a process: the cases run side by side.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("miam_bad_rules_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "MJ" / "miam");
    const std::string layout = "<variable framePath=\"1\"/>";
    std::ofstream(folder / "MJ" / "miam" / "rules.xml")
        << "<data><rules><common game_swf=\"mj_miam.clips\"/>" << rule("no_size", "sizeLine", layout)
        << rule("no_layout", "") << rule("layout_4", "", "<variable framePath=\"4\"/>")
        << rule("no_text", "textInstruction", layout) << rule("words", "", layout + "<variable touchPerfect=\"a\"/>")
        << "</rules></data>";
    return {folder.string()};
}

struct BadRule {
    const char* id;
    const char* named;
};

void PrintTo(const BadRule& bad, std::ostream* out) {
    *out << bad.id;
}

struct MiamBadRulesTest : MiamTest, ::testing::WithParamInterface<BadRule> {
    MiamBadRulesTest() : MiamTest(foldersWithBadRules()) {}
};

// Such a rule is logged as an error naming what it lacks, and left as a quit is, before anything shows.
TEST_P(MiamBadRulesTest, IsLoggedAndLeftAsAQuit) {
    std::vector<std::string> errors;
    plime::CDebug::setErrorWatch([&](std::string_view line) { errors.emplace_back(line); });
    play(GetParam().id);
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }, 5000));
    EXPECT_EQ(sent, std::vector<std::string>{plime::EventGame::CLOSE_GAME});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(GetParam().named), std::string::npos) << errors.front();
    runFor(2000);
    EXPECT_FALSE(player.find("start_panel"));
    EXPECT_FALSE(ended);
}

INSTANTIATE_TEST_SUITE_P(Rules, MiamBadRulesTest,
                         ::testing::Values(BadRule{"no_size", "sizeLine"}, BadRule{"no_layout", "framePath"},
                                           BadRule{"layout_4", "framePath is 4"}, BadRule{"no_text", "textInstruction"},
                                           BadRule{"words", "touchPerfect"}));

} // namespace
} // namespace client
