/*
 * Exercises the console as the receiver of the framework's log lines: how it keeps and shows them,
 * how it answers commands and how it saves them to a file. Settings and console both come from the
 * registry, so a path changed on the settings is the one the next save uses.
 */
#include "ConfigFixture.hpp"
#include "platform/Input.hpp"
#include "plime/debug/CDate.hpp"

namespace client {
namespace {

using ConsoleTest = ConfigTest;

// Builds the time prefix from the headless clock's starting time, so the expected lines have to be
// logged before the clock has moved the formatted time on.
std::string stamp() {
    return plime::CDate::formatTime(headless::HeadlessClock::DEFAULT_EPOCH / 1000) + "  ";
}

TEST_F(ConsoleTest, TheRegistryBuildsItOnTheFirstLineWithTimeStampsAndWebLinesShown) {
    plime::CDebug::log("first");
    plime::CDebug::log("request sent", plime::CDebug::TRACE_WS);
    ASSERT_TRUE(console());
    EXPECT_TRUE(plime::CDebug::LOG_TIME);
    EXPECT_EQ(console()->log(),
              (std::vector<std::string>{"log: " + stamp() + "first", "ws: " + stamp() + "request sent"}));
    console()->init(runtime.stageShared());
    platform.input().key(platform::key::INSERT);
    runFor(1);
    // The text zone shows the lines without the "log: " and "ws: " that the kept lines start with.
    EXPECT_EQ(console()->textZone()->text(), stamp() + "first\n" + stamp() + "request sent\n");

    plime::Singletons::tearDown();
    EXPECT_FALSE(plime::CDebug::LOG_TIME) << "a new run starts without the game's console";
}

TEST_F(ConsoleTest, ShowVersionAnswersInAnyCase) {
    console()->init(runtime.stageShared());
    platform.input().key(platform::key::INSERT).text("showversion").key(platform::key::ENTER);
    runFor(1);
    EXPECT_EQ(console()->log().back(), "info: VERSION 20/06/2016 14:34 ");
    console()->init(runtime.stageShared());
    console()->launchDirectCmd("SHOWVERSION");
    EXPECT_EQ(console()->log().back(), "info: VERSION 20/06/2016 14:34 ") << "kept through a second init";
}

TEST_F(ConsoleTest, TheLogFileHoldsTheLinesWrittenBeforeLoggingWentOff) {
    plime::CDebug::log("starting");
    plime::CDebug::log("bad", plime::CDebug::TRACE_ERROR);
    plime::CDebug::setLogMode(plime::CDebug::LOG_OFF);
    plime::CDebug::log("later");
    console()->saveLog();
    const auto file = platform.files().readDocument(settings()->SAVE_PATH_ERROR);
    ASSERT_TRUE(file);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test. What stands between the brackets is left open.
    EXPECT_EQ(file->rfind("log: " + stamp() + "starting\nerror: " + stamp() + "[", 0), 0u) << *file;
    EXPECT_NE(file->find("] Error # bad\n"), std::string::npos);
    EXPECT_EQ(file->find("later"), std::string::npos);
}

TEST_F(ConsoleTest, AFailedLogFileIsReportedAndLeavesTheOldOne) {
    plime::CDebug::log("first");
    console()->saveLog();
    const auto before = platform.files().readDocument(settings()->SAVE_PATH_ERROR);
    ASSERT_TRUE(before);
    // A folder where the file should be makes the write fail.
    settings()->SAVE_PATH_ERROR = "data/plim/mirtel";
    plime::CDebug::log("second");
    EXPECT_NO_THROW(console()->saveLog());
    EXPECT_NE(console()->log().back().find("log not saved"), std::string::npos) << console()->log().back();
    // Points back to the real file, so that the comparison reads what the first save wrote.
    settings()->SAVE_PATH_ERROR = "data/plim/mirtel/fileerr";
    EXPECT_EQ(platform.files().readDocument(settings()->SAVE_PATH_ERROR), before);
}

} // namespace
} // namespace client
