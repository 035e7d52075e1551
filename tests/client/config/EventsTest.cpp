/*
 * Follows event data along two routes, a clone and a relay through the event hub, and checks that
 * the screen edges are reset with the singletons. The relay turns an event on one dispatcher into
 * a named one that others can listen for.
 */
#include <any>

#include "client/config/CEventWithParam.hpp"
#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "plime/PlimeFixture.hpp"
#include "plime/events/CEventManager.hpp"

namespace client {
namespace {

using EventsTest = plime::PlimeTest;

TEST_F(EventsTest, AnEventWithParamKeepsItsDataThroughACopyAndARelay) {
    const CEventWithParam picked(EventClient::DAY_SELECTED, 3);
    const auto copy = picked.clone();
    EXPECT_EQ(copy->typeEvent(), "day_selected");
    EXPECT_EQ(std::any_cast<int>(copy->data()), 3);
    EXPECT_EQ(copy->toString(), "[CEventWithParam type=\"day_selected\" bubbles=false cancelable=false eventPhase=0]");

    auto& hub = plime::CEventManager::getInstance();
    auto agenda = std::make_shared<runtime::EventDispatcher>();
    hub.registerListener(agenda.get(), EventClient::DAY_SELECTED, "agenda_day");
    std::any heard;
    auto owner = std::make_shared<runtime::Object>();
    // The relayed event is a CFinalEvent, whose data() carries the sender's value in its own data
    // field. The cast is unchecked, so it holds only for events the hub relays.
    hub.addEventListener("agenda_day", *owner,
                         [&](runtime::Event& event) { heard = static_cast<plime::CFinalEvent&>(event).data().data; });
    CEventWithParam sent(EventClient::DAY_SELECTED, 4);
    agenda->dispatchEvent(sent);
    // Fatal because any_cast throws on an empty value.
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(std::any_cast<int>(heard), 4);
}

TEST_F(EventsTest, TheScreenEdgesGoBackToZeroWithTheRun) {
    Constants::setScreenEdges(-120, 1520);
    EXPECT_EQ(Constants::POS_LEFT_TOP, -120);
    EXPECT_EQ(Constants::POS_RIGHT_TOP, 1520);
    plime::Singletons::tearDown();
    EXPECT_EQ(Constants::POS_LEFT_TOP, 0);
    EXPECT_EQ(Constants::POS_RIGHT_TOP, 0);
}

} // namespace
} // namespace client
