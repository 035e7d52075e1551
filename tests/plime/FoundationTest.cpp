/*
 * Covers the framework's base layer: the alias registry and its pools, launch settings, number
 * conversion, the server clock, the event hub, the log and duration texts. The registry and log
 * tests swap in a game's own settings and console by registering a package, so log lines end up in
 * a list that can be compared. Much of the state is shared by the whole program, such as the log
 * mode and the recorded lines, so tests clear or restore what they touch.
 */
#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlimeFixture.hpp"
#include "RuntimeFixture.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/debug/CDate.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/debug/ITrace.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/CFinalEvent.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/tools/CTimeManager.hpp"
#include "plime/tools/Convert.hpp"

namespace plime {
namespace {

// Keeps each line behind its level, as in "2 Error # x". The list is static because the Factory
// builds the console and the log tests hold no pointer to it; they must clear it before they count
// lines.
struct RecordingConsole final : runtime::Object, ITrace {
    static inline std::vector<std::string> lines;
    void Trace(const std::string& line, int level) override { lines.push_back(std::to_string(level) + " " + line); }
};

// Holds the values a game adds to the settings. The base class does the parsing and hands these
// three over through the virtual setters, so the test can see them arrive.
struct GameSettings final : PlimSettings {
    double USERID = 115;
    bool DEBUG = false;
    bool TRACE = false;

protected:
    void setUserId(double value) override { USERID = value; }
    void setDebug(bool value) override { DEBUG = value; }
    void setTrace(bool value) override { TRACE = value; }
};

struct GamePackage final : MainPackage {
    // The base constructor has already filled in the framework's aliases, so insert_or_assign is
    // needed: a plain insert would keep the old classes.
    GamePackage() {
        m_aliases.insert_or_assign("Settings", ClassRef::of<GameSettings>());
        m_aliases.insert_or_assign("Console", ClassRef::of<RecordingConsole>());
    }
};

using Registry = PlimeTest;

TEST_F(Registry, AliasesSingletonsAndTheGamesReplacements) {
    EXPECT_EQ(Factory::getSingleton("Settings"), nullptr) << "nothing answers before a package is registered";
    Factory::registerPackage(GamePackage{});
    auto settings = Factory::getSingleton<GameSettings>("Settings");
    ASSERT_TRUE(settings);
    // The same pointer must come back, while getNewInstance below must give another one.
    EXPECT_EQ(Factory::getSingleton("Settings"), settings) << "one shared object an alias";
    EXPECT_EQ(Factory::getSingleton("EventManager").get(), &CEventManager::getInstance())
        << "a class with its own getInstance hands that out";
    EXPECT_NE(Factory::getNewInstance("Settings"), settings);
    EXPECT_EQ(Factory::getNewInstance("Settings", Arguments(6, 0)), nullptr) << "six arguments build nothing";
    EXPECT_EQ(Factory::getSingleton("Nobody"), nullptr);

    // Gives the alias a different class after its singleton was made. The object already handed
    // out stays, but the class the alias names is the new one.
    struct Later final : IAlias {
        Later() { m_aliases.insert_or_assign("Settings", ClassRef::of<PlimSettings>()); }
    };
    Factory::registerPackage(Later{});
    EXPECT_EQ(Factory::getSingleton("Settings"), settings) << "a made singleton stays after re-registering";
    EXPECT_EQ(Factory::getClass("Settings")->type(), typeid(PlimSettings));
}

TEST_F(Registry, PoolsHandOutWhatWasMadeAndAnEmptyPoolFails) {
    Factory::registerPackage(GamePackage{});
    // Two objects are made in advance. The pool call takes the first and getNewInstance the
    // second, so the next call finds the pool empty and throws. A pool that was never made gives
    // null instead.
    Factory::poolInstances("spare", "Settings", 2);
    const auto first = Factory::getInstanceFromPool("spare");
    EXPECT_TRUE(std::dynamic_pointer_cast<GameSettings>(first));
    EXPECT_TRUE(Factory::getNewInstance("Settings")) << "taken from the default pool, the same list";
    EXPECT_THROW(Factory::getInstanceFromPool("spare"), std::runtime_error);
    EXPECT_EQ(Factory::getInstanceFromPool("none"), nullptr);
}

TEST_F(Registry, TheBaseParseReadsItsKeysOnceAndConvertsWithoutComplaint) {
    Factory::registerPackage(GamePackage{});
    auto settings = Factory::getSingleton<GameSettings>("Settings");
    // Mostly values that are not clean numbers. "true" and "12x" do not convert and give 0, "2.7"
    // loses its fraction, and " 1 " is read as 1 in spite of its spaces.
    const platform::LaunchParameters vars{{"lang", ""},   {"sndstate", "true"}, {"quality", "2.7"}, {"owuserid", "12x"},
                                          {"debug", "0"}, {"userid", "abc"},    {"zikstate", " 1 "}};
    settings->parseLaunchVars(&vars);
    // A blank language is taken as given and not replaced by a default.
    EXPECT_EQ(settings->LANG, "");
    EXPECT_EQ(settings->SOUND_MUTE, 0);
    EXPECT_EQ(settings->MUSIC_MUTE, 1);
    EXPECT_EQ(settings->RENDER_QUALITY, 2);
    EXPECT_EQ(settings->OWUSERID, 0);
    EXPECT_TRUE(settings->DEBUG && settings->TRACE) << "any value of debug switches it on";
    // The user id is kept as a double, so "abc" stays NaN, where an integer field such as OWUSERID
    // gets 0.
    EXPECT_TRUE(std::isnan(settings->USERID));
    const platform::LaunchParameters again{{"lang", "fr"}};
    settings->parseLaunchVars(&again);
    EXPECT_EQ(settings->LANG, "") << "only the first parse counts";
}

TEST(Convert, NumbersBecomeIntegersTheOneWay) {
    // Fractions are cut towards zero, so -7.9 gives -7. Large values wrap at 32 bits: 4294967297
    // is 2^32 + 1 and gives 1, and 2147483648 is 2^31 and gives the smallest integer. Text that is
    // no number gives 0.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"", 0},      {"  42 ", 42}, {"-7.9", -7},    {"0x1F", 31},      {"1e3", 1000},
                 {"true", 0},  {"NaN", 0},    {"Infinity", 0}, {"4294967297", 1}, {"2147483648", INT32_MIN},
                 {"12abc", 0}, {"+3", 3},     {"-0", 0},       {"nan", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(toInt32(toNumber(text)), value) << '"' << text << '"';
    }
}

TEST_F(Registry, TheServerClockRunsFromWhereItWasSet) {
    // Hours appear only once there are some: 3725 is 1 hour, 2 minutes and 5 seconds. They are not
    // turned into days, so 360000 gives 100 hours.
    EXPECT_EQ(CTimeManager::formatTime(59), "00:59");
    EXPECT_EQ(CTimeManager::formatTime(3725), "01:02:05");
    EXPECT_EQ(CTimeManager::formatTime(360000), "100:00:00");
    CTimeManager::getInstance().setServerTime(1000);
    EXPECT_EQ(CTimeManager::getInstance().getTime(), 1000);
}

using ServerClock = RuntimeTest;

TEST_F(ServerClock, CountsWholeSecondsFromWhereItWasSet) {
    // Puts the setting off a whole second. Counting the seconds passed at 2200 ms less those at
    // 700 ms would give 2; counting from the setting gives 1500 ms, which is 1.
    runFor(700);
    CTimeManager::getInstance().setServerTime(1000);
    runFor(1500);
    EXPECT_EQ(CTimeManager::getInstance().getTime(), 1001) << "a second and a half is one whole second";
}

using Hub = PlimeTest;

TEST_F(Hub, DeliversOnceAListenerAndGuardsItsSingleInstance) {
    auto& hub = CEventManager::getInstance();
    auto owner = std::make_shared<runtime::Object>();
    int heard = 0;
    struct Counter final : runtime::Object {
        int* count = nullptr;
        void on(runtime::Event&) { ++*count; }
    };
    auto counter = std::make_shared<Counter>();
    counter->count = &heard;
    hub.addEventListener(EventGame::PAUSE_GAME, counter.get(), &Counter::on);
    // The same object and method a second time must not add a second call.
    hub.addEventListener(EventGame::PAUSE_GAME, counter.get(), &Counter::on);
    hub.dispatchEventWith(EventGame::PAUSE_GAME);
    EXPECT_EQ(heard, 1);
    // Removing a listener that was never added does nothing.
    hub.removeEventListener(EventGame::RESUME_GAME, counter.get(), &Counter::on);
    EXPECT_THROW(CEventManager{}, std::logic_error);
    try {
        CEventManager second;
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "CEventManager already instanciated. Use CEventManager.getInstance().");
    }
    // The refused constructions leave the hub in place.
    EXPECT_EQ(&CEventManager::getInstance(), &hub);
}

TEST_F(Hub, RelaysKeepTheFirstFinalTypeAndCarryTheHeardEvent) {
    auto& hub = CEventManager::getInstance();
    auto source = std::make_shared<runtime::EventDispatcher>();
    hub.registerListener(source.get(), "done", "relayed");
    // This source and type already have a relay, so the later name is ignored. The null source
    // after it is ignored too.
    hub.registerListener(source.get(), "done", "other");
    hub.registerListener(nullptr, "done", "x");
    std::vector<std::string> heard;
    auto owner = std::make_shared<runtime::Object>();
    for (const char* type : {"relayed", "other"}) {
        hub.addEventListener(type, *owner, [&](runtime::Event& event) {
            // The cast is to a reference, so an event of another class throws and fails the test.
            const auto& final = dynamic_cast<CFinalEvent&>(event);
            // Joins the type sent by the hub, the type heard from the source and whether data came
            // along, here "relayed:done:null".
            heard.push_back(event.type() + ":" + final.data().event->type() +
                            (final.data().data.has_value() ? ":data" : ":null"));
        });
    }
    source->dispatchEventWith("done");
    EXPECT_EQ(heard, (std::vector<std::string>{"relayed:done:null"}));
    // Also cuts the hub off from its sources, so the next "done" is not passed on and the count
    // stays at 1.
    hub.removeAllListeners();
    source->dispatchEventWith("done");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(hub.relayCount(source.get()), 0u);
}

using Log = PlimeTest;

TEST_F(Log, LinesReachTheConsoleTaggedByLevelAndNothingWhenOff) {
    RecordingConsole::lines.clear();
    // With no package there is no console to write to. The line is dropped and not kept for later,
    // which the count of 3 below confirms.
    CDebug::log("before any package");
    Factory::registerPackage(GamePackage{});
    CDebug::setLogMode(CDebug::LOG_DETAIL);
    // A time stamp would make the lines differ from run to run.
    CDebug::LOG_TIME = false;
    std::vector<std::string> page;
    CDebug::setPageConsole(
        [&](const std::string& function, const std::string& line) { page.push_back(function + " " + line); });
    CDebug::log("x", CDebug::TRACE_ERROR);
    CDebug::log("x");
    CDebug::logf(CDebug::TRACE_WARNING, "{} items", 3);
    ASSERT_EQ(RecordingConsole::lines.size(), 3u);
    // The place of the call comes from the class that the test macro builds out of the suite and
    // test names, so renaming this test means changing this text. The match stops before the line
    // number, which moves with the source.
    EXPECT_EQ(RecordingConsole::lines[0].rfind(
                  "2 [Log_LinesReachTheConsoleTaggedByLevelAndNothingWhenOff_Test/TestBody():", 0),
              0u)
        << RecordingConsole::lines[0];
    EXPECT_NE(RecordingConsole::lines[0].find("] Error # x"), std::string::npos);
    EXPECT_EQ(RecordingConsole::lines[1], "0 x") << "plain lines reach the console untagged";
    EXPECT_NE(RecordingConsole::lines[2].find("Warning: 3 items"), std::string::npos);
    EXPECT_EQ(page.size(), 3u);
    // The page gets the place of the call even for a plain line, while the console gets the bare
    // "x".
    EXPECT_EQ(page[1].rfind("console.log [", 0), 0u);

    CDebug::setLogMode(CDebug::LOG_OFF);
    CDebug::log("nothing", CDebug::TRACE_ERROR);
    EXPECT_EQ(RecordingConsole::lines.size(), 3u);
    CDebug::setLogMode(CDebug::LOG_DETAIL);
    // The callback refers to the local list, so it must go before the test ends.
    CDebug::setPageConsole(nullptr);
}

TEST_F(Log, ObjectsAreWalkedKeyByKey) {
    Factory::registerPackage(GamePackage{});
    RecordingConsole::lines.clear();
    CDebug::setLogMode(CDebug::LOG_SIMPLE);
    // A nested tree is announced by "[object Object]", and its keys follow one tab further in.
    CDebug::traceObject(CDebug::Tree{{"a", 1}, {"b", CDebug::Tree{{"c", 2}}}});
    EXPECT_EQ(RecordingConsole::lines,
              (std::vector<std::string>{"0 [a] -> 1", "0 [b] -> [object Object]", "0 \t[c] -> 2"}));
    CDebug::setLogMode(CDebug::LOG_DETAIL);
}

TEST_F(Log, StampsErrorsAndChildLevels) {
    Factory::registerPackage(GamePackage{});
    RecordingConsole::lines.clear();
    CDebug::setLogMode(CDebug::LOG_SIMPLE);
    CDebug::LOG_TIME = true;
    CDebug::log("stamped");
    CDebug::LOG_TIME = false;
    CDebug::logError(std::runtime_error("boom"));
    // Adds two lines, one for the key and one for its child, so with the stamped line and the
    // error there are four.
    CDebug::traceObject(CDebug::Tree{{"b", CDebug::Tree{{"c", 2}}}}, 0, CDebug::TRACE_INFO);
    ASSERT_EQ(RecordingConsole::lines.size(), 4u);
    EXPECT_TRUE(
        std::regex_match(RecordingConsole::lines[0], std::regex(R"(0 \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  stamped)")))
        << RecordingConsole::lines[0];
    EXPECT_EQ(RecordingConsole::lines[1], "2 Error # boom\nnull") << "no stack trace stands as null";
    EXPECT_EQ(RecordingConsole::lines[2], "3 [b] -> [object Object]");
    EXPECT_EQ(RecordingConsole::lines[3], "0 \t[c] -> 2") << "children always at level 0";
    CDebug::setLogMode(CDebug::LOG_DETAIL);
}

TEST(Date, DurationTexts) {
    // 75 is one minute and 15 seconds. At exactly 3600 the minutes are left out, while 3605 writes
    // them as 00.
    EXPECT_EQ(CDate::convertSecondsToHHMMSS(75), "01 min 15 s");
    EXPECT_EQ(CDate::convertSecondsToHHMMSS(3605), "1h 00 min 05 s");
    EXPECT_EQ(CDate::convertSecondsToHHMMSS(3600), "1h 00 s");
    EXPECT_EQ(CDate::convertSecondsToHHMMSS(45, "normal"), "45s");
    EXPECT_EQ(CDate::convertSecondsToHHMMSS(3725, "normal"), "1h 02m 05s");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The double spaces and the space at the end
    // belong to the text. Units above the first one needed are dropped, as 61 and 5 show.
    EXPECT_EQ(CDate::convertSecondsToDDHHMMSS(90061), "1 d 01 h  01 min  01 s ");
    EXPECT_EQ(CDate::convertSecondsToDDHHMMSS(90061, "FR"), "1 j 01 h  01 m  01 s ");
    EXPECT_EQ(CDate::convertSecondsToDDHHMMSS(61), "01 min  01 s ");
    EXPECT_EQ(CDate::convertSecondsToDDHHMMSS(5), "05 s ");
}

} // namespace
} // namespace plime
