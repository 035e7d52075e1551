/*
 * Follows analytics events through three situations: sent at once when online, queued in the
 * save's "trackers" array when offline, and dropped when the platform has no analytics. The tests
 * flip the connection on the headless platform, then compare what it received with what the save
 * holds. A queue must go out before the event that follows it, whether it was built in this run or
 * came with a loaded save.
 */
#include <gmock/gmock.h>

#include "client/progress/ProgressFixture.hpp"
#include "client/social/CGoogleAnalytics.hpp"

namespace client {
namespace {

using ::testing::ElementsAre;
using Entry = CGoogleAnalytics::Entry;
using Event = headless::HeadlessAnalytics::Event;

struct GoogleAnalyticsTest : ProgressTest {
    CGoogleAnalytics& analytics() { return CGoogleAnalytics::getInstance(); }
    const std::vector<Event>& sent() { return platform.analytics().events(); }
    std::size_t savedQueue() { return savedData()["trackers"].size(); }
};

TEST_F(GoogleAnalyticsTest, OfflineEventsWaitInTheSaveAndGoFirstOnceOnline) {
    // This bare call creates the singleton: the property and the "home screen" are expected before
    // any event is tracked.
    analytics();
    EXPECT_EQ(platform.analytics().property(), plime::Factory::getSingleton<Settings>("Settings")->ANALYTICS_ID);
    EXPECT_THAT(platform.analytics().screens(), ElementsAre("home screen"));
    // A null queue and an empty one differ here: null until the first offline event, then kept as
    // an empty array once sent.
    EXPECT_FALSE(analytics().arrayTracker()) << "no queue before the first offline event";
    analytics().addTracker("PLAY", "START", "DAY_1");
    EXPECT_TRUE(saveText().empty()) << "an event sent at once does not save";

    platform.system().setConnected(false);
    analytics().addTracker("PLAY", "WIN", "DAY_1");
    EXPECT_EQ(savedQueue(), 1u);
    analytics().addTracker("PLAY", "CLICK_BUTTON");
    EXPECT_EQ(savedQueue(), 2u);
    analytics().addTracker("TROPHIES", "VIEW_PAGE");
    EXPECT_EQ(savedQueue(), 3u) << "each offline event saves";
    EXPECT_EQ(analytics().arrayTracker()->at(1), (Entry{"PLAY", "CLICK_BUTTON", ""}));
    EXPECT_EQ(sent().size(), 1u);

    platform.system().setConnected(true);
    // One event sent beforehand, three queued and this one make five, in the order they were
    // added.
    analytics().addTracker("CLIP", "VIEW");
    EXPECT_THAT(sent(), ElementsAre(Event{"PLAY", "START", "DAY_1"}, Event{"PLAY", "WIN", "DAY_1"},
                                    Event{"PLAY", "CLICK_BUTTON", ""}, Event{"TROPHIES", "VIEW_PAGE", ""},
                                    Event{"CLIP", "VIEW", ""}));
    EXPECT_EQ(savedData()["trackers"], nlohmann::json::array()) << "a sent queue is saved empty, not dropped";
    EXPECT_TRUE(analytics().arrayTracker()->empty());
}

TEST_F(GoogleAnalyticsTest, AStoredQueueIsSentAtLoadOnlineAndKeptOffline) {
    const std::string stored =
        R"({"data": {"trackers": [{"d1": "GAME", "d2": "NEW_USER", "d3": ""}, {"d1": "PLAY", "d2": "STAR_1", "d3": "DAY_1"}]}})";
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        restart();
        // The save and the connection are set before the load, because the stored queue is either
        // sent or kept from there on.
        writeSave(stored);
        platform.system().setConnected(online);
        // The platform's event list carries on across passes, so only what comes after this count
        // belongs to this one.
        const auto before = sent().size();
        ASSERT_TRUE(CSaveManager::getInstance().loadSave());
        analytics().addTracker("GAME", "VISIT");
        std::vector<Event> now(sent().begin() + static_cast<std::ptrdiff_t>(before), sent().end());
        if (online) {
            EXPECT_THAT(now, ElementsAre(Event{"GAME", "NEW_USER", ""}, Event{"PLAY", "STAR_1", "DAY_1"},
                                         Event{"GAME", "VISIT", ""}));
            EXPECT_EQ(savedQueue(), 0u);
        } else {
            EXPECT_TRUE(now.empty());
            // The two stored entries stay and VISIT joins them at index 2.
            EXPECT_EQ(savedQueue(), 3u);
            EXPECT_EQ(savedData()["trackers"][2]["d2"], "VISIT");
        }
    }
}

TEST_F(GoogleAnalyticsTest, WithoutAnalyticsEventsAreDroppedQuietly) {
    // Support is switched off before the first use of the singleton, so that even its opening
    // screen goes unreported.
    platform.analytics().setSupported(false);
    platform.system().setConnected(false);
    analytics().addTracker("PLAY", "START", "DAY_2");
    EXPECT_TRUE(platform.analytics().screens().empty());
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(analytics().arrayTracker());
    EXPECT_THROW(CGoogleAnalytics(), std::logic_error);
}

} // namespace
} // namespace client
