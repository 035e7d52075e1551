#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "client/minigames/note/NoteFixture.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added to its variables.
std::string rule(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    std::string variables;
    for (const char* name : {"time=\"20\"", "textInstruction=\"MJ_NOTE_INSTRUCTIONS\"", "nbTouchWriting=\"12\"",
                             "ptsMental=\"500\"", "maxMental=\"3000\"", "ptsSocial=\"500\"", "maxSocial=\"3000\"",
                             "nbPaper=\"1\"", "teacher=\"histoire\"", "friend=\"friend_stomach\""}) {
        if (drop.empty() || std::string(name).rfind(drop + "=", 0) != 0) {
            variables += std::string("<variable ") + name + "/>";
        }
    }
    return "<rule id=\"" + id + "\" gauge=\"true\" maxPoint=\"3000\"><variables>" + variables + extra +
           "</variables></rule>";
}

/// Rules that cannot be played, in a folder that comes before the shipped assets.
std::vector<std::string> foldersWithBadRules() {
    // One folder a process: the cases run side by side.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("note_bad_rules_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "MJ" / "note");
    std::ofstream(folder / "MJ" / "note" / "rules.xml")
        << "<data><rules><common game_swf=\"mj_note.clips\"/>" << rule("no_paper", "nbPaper")
        << rule("no_teacher", "teacher") << rule("no_taps", "nbTouchWriting", "<variable nbTouchWriting=\"0\"/>")
        << rule("words", "ptsSocial", "<variable ptsSocial=\"many\"/>")
        << rule("gym", "teacher", "<variable teacher=\"sport\"/>") << "</rules></data>";
    return {folder.string()};
}

struct BadRule {
    const char* id;
    const char* named;
};

void PrintTo(const BadRule& bad, std::ostream* out) {
    *out << bad.id;
}

struct NoteBadRulesTest : NoteTest, ::testing::WithParamInterface<BadRule> {
    NoteBadRulesTest() : NoteTest(foldersWithBadRules()) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(NoteBadRulesTest, IsLoggedAndLeftAsAQuit) {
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

INSTANTIATE_TEST_SUITE_P(Rules, NoteBadRulesTest,
                         ::testing::Values(BadRule{"no_paper", "nbPaper"}, BadRule{"no_teacher", "teacher"},
                                           BadRule{"no_taps", "nbTouchWriting"}, BadRule{"words", "ptsSocial"},
                                           BadRule{"gym", "sport"}));

} // namespace
} // namespace client
