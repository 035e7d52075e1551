#include <gtest/gtest.h>

#include "client/minigames/note/NoteFixture.hpp"

namespace client {
namespace {

/// A playable rule less the variable that `drop` names, with `extra` added to its variables.
std::string ruleLess(const std::string& id, const std::string& drop, const std::string& extra = {}) {
    return ruleWithout(id,
                       {R"(time="20")", R"(textInstruction="MJ_NOTE_INSTRUCTIONS")", R"(nbTouchWriting="12")",
                        R"(ptsMental="500")", R"(maxMental="3000")", R"(ptsSocial="500")", R"(maxSocial="3000")",
                        R"(nbPaper="1")", R"(teacher="histoire")", R"(friend="friend_stomach")"},
                       drop, extra);
}

struct NoteBadRulesTest : NoteTest, ::testing::WithParamInterface<BadRule> {
    NoteBadRulesTest()
        : NoteTest(foldersWithRules("note", "mj_note.clips",
                                    ruleLess("no_paper", "nbPaper") + ruleLess("no_teacher", "teacher") +
                                        ruleLess("no_taps", "nbTouchWriting", R"(<variable nbTouchWriting="0"/>)") +
                                        ruleLess("words", "ptsSocial", R"(<variable ptsSocial="many"/>)") +
                                        ruleLess("gym", "teacher", R"(<variable teacher="sport"/>)"))) {}
};

// Such a rule is logged as an error naming what is wrong, and left as a quit is, before anything shows.
TEST_P(NoteBadRulesTest, IsLoggedAndLeftAsAQuit) {
    expectLeftAsAQuit(GetParam().id, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Rules, NoteBadRulesTest,
                         ::testing::Values(BadRule{"no_paper", "nbPaper"}, BadRule{"no_teacher", "teacher"},
                                           BadRule{"no_taps", "nbTouchWriting"}, BadRule{"words", "ptsSocial"},
                                           BadRule{"gym", "sport"}));

} // namespace
} // namespace client
