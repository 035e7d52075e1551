/*
 * Drives the debug console through simulated keys, typed text and taps, and checks what its view,
 * its command line and its log hold afterwards. The fixture puts one console on the headless
 * stage, and its helpers step the clock after the input they send, so a check sees the result of a
 * finished step. Two outputs are compared: the log, whose entries carry a level prefix such as
 * "ws: ", and the view's text, which shows lines bare and can leave some out. The last test
 * reaches the console by its alias instead, filled through CDebug.
 */
#include <string>
#include <vector>

#include "PlimeFixture.hpp"
#include "platform/Input.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/DebugConsole.hpp"
#include "support/Stepping.hpp"

namespace plime {
namespace {

namespace key = platform::key;

// The Stepping base brings the headless runtime and its clock, and PlimeTest the framework's
// set-up. Tests act on the console through input where they can, and call it directly to trace
// lines or to read its state.
struct DebugConsoleTest : PlimeTest, headless::Stepping {
    std::shared_ptr<DebugConsole> console = std::make_shared<DebugConsole>();

    // The console starts on the stage but closed, so a test that needs the view or the command
    // line presses Insert first.
    void SetUp() override { console->init(runtime.stageShared()); }

    // Sends one key and then runs one millisecond, so that the console has handled it before the
    // next line of the test looks.
    void press(int code) {
        platform.input().key(code);
        runFor(1);
    }
    void type(const std::string& text) {
        platform.input().text(text);
        runFor(1);
    }
    // Types a whole command and runs it. The command line must hold the keyboard, which opening
    // the console sees to.
    void enter(const std::string& line) {
        type(line);
        press(key::ENTER);
    }
    void tap(double x, double y) {
        platform.input().tap(x, y);
        runFor(1);
    }
    /// The lines that the log view shows, oldest first.
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        std::string text = console->textZone()->text();
        std::size_t from = 0;
        // Only text that ends in a line break counts as a line: "a\nb\n" gives two, while a last
        // piece without its break would be left out. An empty view gives an empty list, on which
        // front() and back() must not be called.
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
            lines.push_back(text.substr(from, end - from));
        }
        return lines;
    }
    void traceNumbered(int from, int to) {
        for (int i = from; i <= to; ++i) {
            console->Trace("line " + std::to_string(i), DebugConsole::TYPE_ECHO);
        }
    }
};

TEST_F(DebugConsoleTest, InsertOpensAndClosesAndTheCrossCloses) {
    EXPECT_FALSE(console->isOpen());
    EXPECT_EQ(console->numChildren(), 0);
    press(key::INSERT);
    ASSERT_TRUE(console->isOpen());
    EXPECT_EQ(console->numChildren(), 5);
    EXPECT_EQ(runtime.stage().focus(), console->inputZone()) << "the command line takes the keyboard";
    // The command line sits 20 above the middle of a 768 high stage, at y 364.
    EXPECT_EQ(console->inputZone()->y(), 768 / 2 - 20);

    press(key::INSERT);
    EXPECT_FALSE(console->isOpen());
    EXPECT_EQ(console->numChildren(), 0);
    press(key::INSERT);
    EXPECT_TRUE(console->isOpen()) << "keys reach the stage again once the console let go of the keyboard";

    // The cross lies in the top right corner of the 1400 wide stage, so this tap lands 6 in from
    // both edges.
    tap(1400 - 6, 6);
    EXPECT_FALSE(console->isOpen());
    press(key::INSERT);
    EXPECT_TRUE(console->isOpen());
}

TEST_F(DebugConsoleTest, ASecondInitListensOnceAndStartsClosed) {
    press(key::INSERT);
    // Done on an open console, so this shows that init closes it as well as that the stage still
    // holds it once.
    console->init(runtime.stageShared());
    EXPECT_FALSE(console->isOpen());
    EXPECT_EQ(runtime.stage().numChildren(), 1);
    press(key::INSERT);
    EXPECT_TRUE(console->isOpen()) << "one listener: a second would close it again at once";
}

TEST_F(DebugConsoleTest, ItGoesOnItsLayerWhenThereIsALayerStackAndRegistersItsFormat) {
    auto& layers = CLayerManager::getInstance();
    layers.setStage(runtime.stageShared());
    layers.addLayers({"LAYER_BASE", "LAYER_CONSOLE"});
    console->init(runtime.stageShared(), "LAYER_CONSOLE");
    const auto info = layers.getChildInfo(*console);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->layerID, "LAYER_CONSOLE");
    press(key::INSERT);
    EXPECT_TRUE(console->isOpen()) << "keys still come from the stage";

    const auto format = CTextFormatManager::getInstance().getFormat(DebugConsole::DEBUG_CONSOLE_TXT_FORMAT);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->format->font, "ARIAL");
    EXPECT_EQ(format->format->size, 12);
    EXPECT_EQ(format->format->color, 0xFFFFFFu);
}

TEST_F(DebugConsoleTest, DisabledItNeverOpensButKeepsEveryLine) {
    DebugConsole::ENABLE = false;
    press(key::INSERT);
    EXPECT_FALSE(console->isOpen());
    EXPECT_EQ(console->numChildren(), 0);
    console->Trace("kept", DebugConsole::TYPE_WS);
    // The level's word is put before the line in the log, even though the console never opened.
    EXPECT_EQ(console->log(), (std::vector<std::string>{"ws: kept"}));
}

TEST_F(DebugConsoleTest, TheViewShowsTheNewestEntriesAndScrollsBackToTheOldest) {
    traceNumbered(1, 10);
    press(key::INSERT);
    // Up and Down mean scrolling here, but walk the history while the command line has the
    // keyboard, so the focus must move first.
    tap(100, 100); // the log view takes the keyboard
    ASSERT_EQ(runtime.stage().focus(), console->textZone());
    EXPECT_EQ(shown().size(), 10u);
    EXPECT_EQ(shown().back(), "line 10");
    press(key::UP);
    EXPECT_EQ(shown().front(), "line 1") << "nothing lies above";
    EXPECT_EQ(shown().size(), 10u);

    traceNumbered(11, 25);
    ASSERT_EQ(shown().size(), 19u);
    EXPECT_EQ(shown().front(), "line 7");
    EXPECT_EQ(shown().back(), "line 25");
    // Each Up moves the view back by one entry, so six take the first shown line from 7 to 1 and
    // the last from 25 to 19.
    for (int i = 0; i < 6; ++i) {
        press(key::UP);
    }
    EXPECT_EQ(shown().front(), "line 1");
    EXPECT_EQ(shown().back(), "line 19");
    press(key::UP);
    EXPECT_EQ(shown().back(), "line 19") << "refused past the oldest";
    press(key::DOWN);
    EXPECT_EQ(shown().back(), "line 20");

    console->Trace("new", DebugConsole::TYPE_ECHO);
    EXPECT_EQ(shown().back(), "new") << "a new line brings the view back to the newest";
    // Already at the newest entry, so Down changes nothing.
    press(key::DOWN);
    EXPECT_EQ(shown().back(), "new");
}

TEST_F(DebugConsoleTest, AnEntryWithLineBreaksPushesTheOldestOutOfView) {
    traceNumbered(1, 18);
    std::string trace = "Error # boom";
    // The entry takes 21 lines by itself, its title and twenty "at" lines, which is more than the
    // 19 that fit. With the 18 before it there are 39, so counting entries instead of lines would
    // overflow the box.
    for (int i = 1; i <= 20; ++i) {
        trace += "\nat " + std::to_string(i);
    }
    console->Trace(trace, DebugConsole::TYPE_ERROR);
    press(key::INSERT);
    EXPECT_EQ(shown().back(), "at 20") << "the newest stays at the bottom";
    EXPECT_NE(shown().front(), "line 1");
    EXPECT_LE(console->textZone()->textHeight(), console->textZone()->boxHeight());
}

TEST_F(DebugConsoleTest, MarkupInALineShowsAsTextAndTheLogKeepsItUnchanged) {
    // Holds a name in angle brackets, a bare ampersand, a complete font tag and an unclosed one,
    // so an unescaped line would lose text or change colour.
    const std::string line = "friend <Zoé> & <font color='#000000'>x</font> <b";
    console->Trace(line, DebugConsole::TYPE_INFO);
    press(key::INSERT);
    // The view's plain text must equal the input exactly; the log adds the level word and no
    // escaping.
    EXPECT_EQ(shown(), (std::vector<std::string>{line}));
    EXPECT_EQ(console->log(), (std::vector<std::string>{"info: " + line}));
    EXPECT_NE(console->textZone()->htmlText().find("<font color='#00ff00'>"), std::string::npos)
        << "shown in its level's colour";
}

TEST_F(DebugConsoleTest, ShowCommandsSwitchTheirLevelForLaterLines) {
    // Commands are written in mixed case on purpose, since they match whatever the case. The level
    // is the number given to Trace, and the word is the one used in the answer.
    const struct {
        const char* command;
        int level;
        const char* word;
    } cases[] = {{"showEcho", 0, "echo"},
                 {"SHOWWARNING", 1, "warning"},
                 {"showerror", 2, "error"},
                 {"showInfo", 3, "info"},
                 {"showWS", 4, "ws"}};
    press(key::INSERT);
    for (const auto& [command, level, word] : cases) {
        console->Trace("before", level);
        enter(std::string(command) + " 0");
        // The answer is itself an info line. In the showInfo round it is still found here although
        // that level has just been switched off, because the log keeps what the view hides.
        EXPECT_EQ(console->log().back(), std::string("info: ") + word + " trace disable") << command;
        console->Trace("hidden", level);
        enter(std::string(command) + " true");
        EXPECT_EQ(console->log().back(), std::string("info: ") + word + " trace available") << command;
        console->Trace("shown", level);
        // Switching a level back on does not bring back what was traced while it was off: "hidden"
        // stays out of the view and "shown" is the last line.
        const auto lines = shown();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "hidden"), 0) << command;
        EXPECT_EQ(lines.back(), "shown") << command;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "before"), lines.end()) << "lines already shown stay";
    }
    // No parameter, two parameters, and a double space, which counts as an extra empty parameter.
    // All three are refused.
    for (const char* wrong : {"showError", "showError 1 2", "showError  1"}) {
        enter(wrong);
        EXPECT_EQ(console->log().back(), "error: not the good number of parameters") << wrong;
    }
    // A refused command leaves its level as it was, so errors still show.
    console->Trace("still shown", DebugConsole::TYPE_ERROR);
    EXPECT_EQ(shown().back(), "still shown");
}

TEST_F(DebugConsoleTest, ListNamesEveryCommandAndAnUnknownOneOnlyEchoes) {
    press(key::INSERT);
    enter("list -l");
    const std::vector<std::string> names{"list",     "savelog",  "showerror", "showwarning",
                                         "showecho", "showinfo", "showws"};
    // The command's echo comes first, then "-l" writes one entry for each of the seven names,
    // eight entries in all. The order is part of the check.
    std::vector<std::string> expected{"log: > list -l"};
    for (const auto& name : names) {
        expected.push_back("log: " + name);
    }
    EXPECT_EQ(console->log(), expected);
    enter("list");
    // Without "-l" the names share one entry, with a separator after the last one too.
    EXPECT_EQ(console->log().back(), "log: list | savelog | showerror | showwarning | showecho | showinfo | showws | ");
    const auto before = console->log().size();
    enter("nothing here");
    EXPECT_EQ(console->log().size(), before + 1);
    EXPECT_EQ(console->log().back(), "log: > nothing here");
}

TEST_F(DebugConsoleTest, TabOffersTheMatchingCommandsInTurn) {
    press(key::INSERT);
    press(key::TAB);
    EXPECT_EQ(console->inputZone()->text(), "") << "an empty line offers nothing";
    type("sh");
    std::vector<std::string> offered;
    // Five commands begin with "sh", so the sixth Tab comes round to the first again.
    for (int i = 0; i < 6; ++i) {
        press(key::TAB);
        offered.push_back(console->inputZone()->text());
    }
    EXPECT_EQ(offered,
              (std::vector<std::string>{"showerror", "showwarning", "showecho", "showinfo", "showws", "showerror"}));
    // The caret goes behind the completed word: "showerror" has nine letters.
    EXPECT_EQ(console->inputZone()->caretIndex(), 9);
    // The line now holds "showerro", which only showerror matches. Had the old list been kept, the
    // next Tab would offer showwarning.
    press(key::BACKSPACE); // ends the completion
    press(key::TAB);
    EXPECT_EQ(console->inputZone()->text(), "showerror") << "a new list from what the line holds now";
    press(key::TAB);
    EXPECT_EQ(console->inputZone()->text(), "showerror") << "the only match";
}

TEST_F(DebugConsoleTest, TheHistoryWalksBackAndForthWithinItsEntries) {
    press(key::INSERT);
    for (const char* line : {"one", "two", "three"}) {
        enter(line);
    }
    console->launchDirectCmd("direct");
    EXPECT_EQ(console->log().back(), "log: > direct");
    press(key::UP);
    EXPECT_EQ(console->inputZone()->text(), "three") << "a line run by code is not kept";
    // With the Up before, that makes five over three entries: three, two, one, and then two more
    // that leave "one" standing.
    for (int i = 0; i < 4; ++i) {
        press(key::UP);
    }
    EXPECT_EQ(console->inputZone()->text(), "one");
    // Clears the three letters of "one", so that the checks below can tell a Down that writes
    // nothing from one that writes an entry again.
    for (int i = 0; i < 3; ++i) {
        press(key::BACKSPACE);
    }
    press(key::DOWN);
    EXPECT_EQ(console->inputZone()->text(), "") << "still past the history";
    press(key::DOWN);
    EXPECT_EQ(console->inputZone()->text(), "one");
    // From "one" these go to "two", then "three", and the last has nowhere further to go.
    press(key::DOWN);
    press(key::DOWN);
    press(key::DOWN);
    EXPECT_EQ(console->inputZone()->text(), "three") << "the newest; down stops there";
}

TEST_F(DebugConsoleTest, SaveLogOffersTheWholeBufferShownOrNot) {
    console->Trace("web <traffic>", DebugConsole::TYPE_WS);
    console->Trace("Error # x", DebugConsole::TYPE_ERROR);
    press(key::INSERT);
    enter("saveLog");
    ASSERT_EQ(platform.files().offers().size(), 1u);
    EXPECT_EQ(platform.files().offers()[0].name, "log.txt");
    // The echo of the command is logged before the command runs, so saveLog finds itself in the
    // file. Each entry ends in a line break, and both older lines are there although they were
    // traced before the console opened.
    EXPECT_EQ(platform.files().offers()[0].content, "ws: web <traffic>\nerror: Error # x\nlog: > saveLog\n");
}

using ConsoleAlias = PlimeTest;

TEST_F(ConsoleAlias, TheFrameworksPackageGivesTheConsoleThatTheLogFills) {
    headless::Stepping run;
    Factory::registerPackage(MainPackage{});
    // The simple mode leaves out the place of the call, which would put a source line number into
    // the expected text.
    CDebug::setLogMode(CDebug::LOG_SIMPLE);
    CDebug::log("hello", CDebug::TRACE_WARNING);
    const auto console = Factory::getSingleton<DebugConsole>("Console");
    ASSERT_TRUE(console);
    // The word stands twice because two parts add it: the console its level's prefix, CDebug its
    // own tag.
    EXPECT_EQ(console->log(), (std::vector<std::string>{"warning: Warning: hello"}));
    // The mode is shared by the whole program, so it is put back for the tests that follow.
    CDebug::setLogMode(CDebug::LOG_DETAIL);
}

} // namespace
} // namespace plime
