/*
 * Exercises both directions between the framework and the web page that hosts it, with a headless
 * page recording the calls it receives. Outgoing calls go through the bridge object, and some of
 * them also send CALL_MADE on the GUI manager, which the fixture counts. Incoming messages need
 * the callback manager, which start() sets up and which exposes its function only to a page that
 * is already there. The log is the third path, writing to the page's console.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RuntimeFixture.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/bridge/CCallbackManager.hpp"
#include "plime/bridge/CJScriptCOM.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/gui/CGUIManager.hpp"

namespace plime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Call = headless::HeadlessPage::Call;

/// The framework's aliases, the settings parsed as at every start, and a count of "call_made" on the GUI manager.
struct PageBridgeTest : RuntimeTest {
    PageBridgeTest() {
        // The event is sent on the GUI manager and not on the bridge, so this is where it has to
        // be counted.
        CGUIManager::getInstance().addEventListener(CJSEvent::CALL_MADE, *owner,
                                                    [this](runtime::Event&) { ++callsMade; });
    }
    // The watch set in a test holds a reference to a local vector of that test, so it must be gone
    // before anything in the teardown logs an error.
    ~PageBridgeTest() override { CDebug::setErrorWatch({}); }

    /// The parse starts the bridge, which makes the callback manager.
    void start() {
        const platform::LaunchParameters none;
        settings->parseLaunchVars(&none);
    }
    std::string bridge(const std::string& member) const {
        return std::string(PlimSettings::JS_BRIDGE_DEFAULT) + "." + member;
    }

    /// Before the members below ask for their aliases.
    bool registered = (Factory::registerPackage(MainPackage()), true);
    std::shared_ptr<PlimSettings> settings = Factory::getSingleton<PlimSettings>("Settings");
    std::shared_ptr<CJScriptCOM> com = Factory::getSingleton<CJScriptCOM>("JScriptCOM");
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
    int callsMade = 0;
};

/// Arguments compare as JSON values, not as texts.
std::vector<nlohmann::json> values(const std::vector<std::string>& texts) {
    // Parsed before comparing, so key order and spacing in the page's texts don't matter.
    std::vector<nlohmann::json> parsed;
    for (const auto& text : texts) {
        parsed.push_back(nlohmann::json::parse(text));
    }
    return parsed;
}

TEST_F(PageBridgeTest, WithoutAPageTheSettingsAreStillWrittenAndCallMadeStillSent) {
    // The order matters here: hostInPage() creates the page, so it may only be called once the
    // bridge has been used without one.
    ASSERT_EQ(platform.page(), nullptr);
    start();
    com->saveSoundState(true);
    com->saveMusicState(true);
    com->saveRenderQuality(false);
    com->setPage(CJScriptCOM::PAGE_HELP);
    EXPECT_EQ(settings->SOUND_MUTE, 1);
    EXPECT_EQ(settings->MUSIC_MUTE, 1);
    EXPECT_EQ(settings->RENDER_QUALITY, 0);
    // Four calls were made, but the three saves send no event; only setPage counts.
    EXPECT_EQ(callsMade, 1);
    EXPECT_TRUE(platform.hostInPage().calls().empty()) << "no page was there to call";
    // The bridge started while there was no page, and a page that comes later does not get the
    // function.
    EXPECT_FALSE(platform.hostInPage().exposes(CCallbackManager::APP_FUNCTION));
}

TEST_F(PageBridgeTest, EachCallReachesThePageWithItsArguments) {
    // The bridge object was made with the fixture, before this page existed, so it has to find the
    // page when a call is made. No start() is needed for outgoing calls.
    headless::HeadlessPage& page = platform.hostInPage();
    struct Case {
        std::function<void(CJScriptCOM&)> call;
        std::string member;
        std::vector<nlohmann::json> arguments;
        bool callMade;
    };
    // Expected arguments hold one JSON value each. setPage passes null for a second argument it
    // was not given, whereas the dialogs leave out what is empty: with no data and a target of 0,
    // showDialogFeed sends only "evt".
    const std::vector<Case> cases = {
        {[](CJScriptCOM& c) { c.saveSoundState(true); }, "saveSoundState", {1}, false},
        {[](CJScriptCOM& c) { c.saveMusicState(false); }, "saveMusicState", {0}, false},
        {[](CJScriptCOM& c) { c.saveRenderQuality(true); }, "saveRenderQuality", {1}, false},
        {[](CJScriptCOM& c) { c.notifyState(CJScriptCOM::STATE_LOADED); }, "setState", {"loaded"}, false},
        {[](CJScriptCOM& c) { c.setPage(CJScriptCOM::PAGE_INVITE); }, "setPage", {"invite", nullptr}, true},
        {[](CJScriptCOM& c) { c.setPage(CJScriptCOM::PAGE_GIFT, "12"); }, "setPage", {"gift", "12"}, true},
        {[](CJScriptCOM& c) { c.setUrl("a", "b", "c"); }, "setUrl", {"a", "b", "c"}, true},
        {[](CJScriptCOM& c) { c.showDialogFeed("won", nlohmann::json::object(), 0); },
         "showDialogFeed",
         {{{"evt", "won"}}},
         true},
        {[](CJScriptCOM& c) {
             // With data and a target other than 0, both join the event in the same single object.
             c.showDialogFeed("won", {{"score", 3}}, 7);
         },
         "showDialogFeed",
         {{{"evt", "won"}, {"to", 7}, {"data", {{"score", 3}}}}},
         true},
        {[](CJScriptCOM& c) { c.showDialogRequestInvite(); }, "showDialogRequestInvite", {}, true},
        {[](CJScriptCOM& c) {
             // Several recipients travel as one text, so "3" and "5" become "3,5". The null first
             // argument adds nothing to the object.
             c.showDialogRequestInvite(nullptr, std::vector<std::string>{"3", "5"});
         },
         "showDialogRequestInvite",
         {{{"to", "3,5"}}},
         true},
        {[](CJScriptCOM& c) {
             // The resource's three values are spread over two objects: its type and id go under
             // "data", its name under "words", and the quantity 2 under both.
             c.showDialogRequestHelp({"potion", 12, "POTION"}, 2);
         },
         "showDialogRequestHelp",
         {{{"data", {{"qty", 2}, {"type", "potion"}, {"id", 12}, {"ir", true}}},
           {"words", {{"RESOURCE_NAME", "POTION"}, {"RESOURCE_QTY", 2}}}}},
         true},
    };
    // What the log writes to the page's console is not a call of the bridge.
    const auto bridgeCalls = [&] {
        std::vector<Call> calls;
        std::copy_if(page.calls().begin(), page.calls().end(), std::back_inserter(calls),
                     [](const Call& call) { return !call.function.starts_with("console."); });
        return calls;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // The page keeps the calls of all cases, so each case compares with the count before it.
        // Exactly one more is required, which also catches a call sent twice.
        const std::size_t before = bridgeCalls().size();
        const int madeBefore = callsMade;
        c.call(*com);
        const auto calls = bridgeCalls();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back().function, bridge(c.member));
        EXPECT_EQ(values(calls.back().arguments), c.arguments);
        EXPECT_EQ(callsMade - madeBefore, c.callMade ? 1 : 0);
    }
}

TEST_F(PageBridgeTest, PageMessagesAreReadAndTheNewsDialogAcknowledged) {
    // Hosted before start(), because the function is exposed only if the page is there when the
    // bridge starts.
    headless::HeadlessPage& page = platform.hostInPage();
    start();
    ASSERT_TRUE(page.exposes(CCallbackManager::APP_FUNCTION)) << "the settings' parse starts the bridge";
    std::vector<std::string> errors;
    // Collects error lines by reference to the local vector; the fixture's destructor removes the
    // watch.
    CDebug::setErrorWatch([&](std::string_view line) { errors.emplace_back(line); });
    const std::string news = R"({"method":"showDialogNews","id":3,"callback":"done"})";
    struct Case {
        std::string name;
        std::string message;
        std::optional<std::string> acknowledged;
        std::optional<std::string> error;
    };
    // A message may be an object or a text that itself holds JSON. A text is acknowledged word for
    // word, while an object is written out anew, with its keys sorted by the JSON library:
    // callback, id, method. Without a callback there is no acknowledgement but an error, and an
    // unknown method is passed over without either.
    const std::vector<Case> cases = {
        {"news as text", nlohmann::json(news).dump(), news, std::nullopt},
        {"news as an object", news, nlohmann::json::parse(news).dump(), std::nullopt},
        {"news without a callback", R"({"method":"showDialogNews","id":3})", std::nullopt, "Pb in response format"},
        {"no method", R"({"id":3})", std::nullopt, "no methods defined"},
        {"a list", "[1,2]", std::nullopt, "no methods defined"},
        {"null", "null", std::nullopt, "params empty"},
        {"a text that is not JSON", nlohmann::json("{not json").dump(), std::nullopt, "cannot read"},
        {"not even JSON", "{", std::nullopt, "cannot read"},
        {"another method", R"({"method":"other"})", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        const std::size_t acks = page.callsOf(bridge("ack")).size();
        ASSERT_TRUE(page.send(CCallbackManager::APP_FUNCTION, c.message));
        // The message is handled inside the loop, so acknowledgement and errors can be read only
        // after it has run.
        runFor(1);
        const auto after = page.callsOf(bridge("ack"));
        if (c.acknowledged) {
            ASSERT_EQ(after.size(), acks + 1);
            EXPECT_EQ(values(after.back().arguments), std::vector<nlohmann::json>{*c.acknowledged});
        } else {
            EXPECT_EQ(after.size(), acks);
        }
        if (c.error) {
            // Exactly one error line for a rejected message, so a failure reported twice fails as
            // well.
            EXPECT_THAT(errors, ElementsAre(HasSubstr(*c.error)));
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(PageBridgeTest, TheLogReachesThePageConsoleUnderItsLevelName) {
    // A line logged without a page is not kept for later: the page that follows starts with no
    // calls.
    CDebug::log("before any page");
    headless::HeadlessPage& page = platform.hostInPage();
    EXPECT_TRUE(page.calls().empty());
    for (const auto& [level, function] :
         std::vector<std::pair<int, std::string>>{{CDebug::TRACE_ECHO, "console.log"},
                                                  {CDebug::TRACE_WARNING, "console.warning"},
                                                  {CDebug::TRACE_ERROR, "console.error"},
                                                  {CDebug::TRACE_INFO, "console.info"},
                                                  {CDebug::TRACE_WS, "console.ws"}}) {
        SCOPED_TRACE(function);
        // The byte 0xff can't occur in UTF-8, and the JSON library by default throws when asked to
        // write such a text. The line must still arrive as one argument that parses.
        CDebug::log("x\xff", level);
        ASSERT_FALSE(page.calls().empty());
        EXPECT_EQ(page.calls().back().function, function);
        ASSERT_EQ(page.calls().back().arguments.size(), 1U);
        // Looks for the test's own name, which GoogleTest builds into the class it generates and
        // which the line's tag therefore carries.
        EXPECT_THAT(nlohmann::json::parse(page.calls().back().arguments[0]).get<std::string>(),
                    HasSubstr("TheLogReachesThePageConsoleUnderItsLevelName"))
            << "the page hears the tagged line, even with a byte that is not UTF-8";
    }
}

} // namespace
} // namespace plime
